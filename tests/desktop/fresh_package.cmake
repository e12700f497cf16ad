# Builds the Debian package afresh into a folder of its own, for the tests that read and run it.
# Usage: cmake -DCPACK=... -DBUILD_DIR=... -DOUT=... -P fresh_package.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                WORKING_DIRECTORY ${BUILD_DIR} COMMAND_ERROR_IS_FATAL ANY)
