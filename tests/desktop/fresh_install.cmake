# Installs the build afresh into a scratch folder, for the tests that read the installed files.
# Usage: cmake -DBUILD_DIR=... -DROOT=... -P fresh_install.cmake   (installs with prefix ROOT/usr)
file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${ROOT}/usr COMMAND_ERROR_IS_FATAL ANY)
