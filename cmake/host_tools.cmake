# A cross build runs tools made for the build machine while it builds: the icon packer, and for
# the page also the page writer and the icon's PNG writer. Given a build of this project for the
# build machine (scripts/test hands over its main build), it runs that build's tools; else it
# builds its own from the same sources, so that a single build needs nothing else.
set(ZOLVANI_HOST_TOOLS_DIR "" CACHE PATH
    "A build folder of this project for the build machine, whose tools this cross build runs instead of building its own")

# zolvani_host_tool(VAR PATH): VAR is the tool at PATH inside ZOLVANI_HOST_TOOLS_DIR, which must
# have been built there.
function(zolvani_host_tool var path)
    set(tool ${ZOLVANI_HOST_TOOLS_DIR}/${path})
    if(NOT EXISTS ${tool})
        message(FATAL_ERROR "ZOLVANI_HOST_TOOLS_DIR has no ${path}: build the tools there first "
                            "(targets zolvani_icon_packer, zolvani_page_writer, zolvani_icon_png_writer)")
    endif()
    set(${var} ${tool} PARENT_SCOPE)
endfunction()
