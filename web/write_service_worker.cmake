# Writes the service worker from its template: the files it keeps, each with the SHA-256 digest
# of its contents, and the name of its cache, the release's version text and a digest of all the
# files' contents, so that any change to any file makes a new service worker with a new cache.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DFOLDER=... -DCACHED_FILES="a;b" -DVERSION=... -P write_service_worker.cmake
set(listing "")
set(FILES "")
foreach(file IN LISTS CACHED_FILES)
    file(SHA256 ${FOLDER}/${file} digest)
    string(APPEND listing "${file} ${digest}\n")
    if(FILES)
        string(APPEND FILES ", ")
    endif()
    string(APPEND FILES "['${file}', '${digest}']")
endforeach()
string(SHA256 digest "${listing}")
string(SUBSTRING ${digest} 0 16 digest)
set(CACHE_VERSION "${VERSION} ${digest}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
