# cmake --install: the staged server, manager and client trees under the prefix (/opt/velt by
# default) and the systemd unit VELTServerSVC, which runs the server as a system user of its own.
# Run as root without DESTDIR, the install also creates that user when it is missing, gives it
# the server folder (settings files and LOG are written there) and registers the unit with
# systemd; VELT_INSTALL_NO_REGISTER=1 in the environment leaves the system alone.
include_guard(GLOBAL)

# What a run of the staged trees leaves behind (logs, pid files, settings and databases of a
# demo) is not installed.
set(velt_runtime_files
  REGEX "/LOG/.+" EXCLUDE
  REGEX "/DATA/.+" EXCLUDE
  PATTERN "*.pid" EXCLUDE
  PATTERN "*.VELTSYS" EXCLUDE
  PATTERN "*.sqlite*" EXCLUDE
  PATTERN "lbaglanti.velt" EXCLUDE
  PATTERN "VELTServerSVC.service" EXCLUDE)
foreach(tree server manager client)
  install(DIRECTORY "${VELT_STAGE_DIR}/${tree}" DESTINATION . USE_SOURCE_PERMISSIONS ${velt_runtime_files})
endforeach()

# The unit's template beside the build, so the install needs no source folder.
configure_file("${PROJECT_SOURCE_DIR}/server/service/VELTServerSVC.service.in"
               "${CMAKE_BINARY_DIR}/VELTServerSVC.service.in" COPYONLY)
install(CODE "
  set(VELT_SERVER_DIR \"\${CMAKE_INSTALL_PREFIX}/server\")
  set(VELT_SERVICE_USER \"${VELT_SERVICE_USER}\")
  set(unit \"\$ENV{DESTDIR}\${VELT_SERVER_DIR}/VELTServerSVC.service\")
  configure_file(\"${CMAKE_BINARY_DIR}/VELTServerSVC.service.in\" \"\${unit}\" @ONLY)
  message(STATUS \"Installing: \${unit} (User=\${VELT_SERVICE_USER})\")
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid STREQUAL \"0\" AND \"\$ENV{DESTDIR}\" STREQUAL \"\" AND \"\$ENV{VELT_INSTALL_NO_REGISTER}\" STREQUAL \"\")
    execute_process(COMMAND id -u \"\${VELT_SERVICE_USER}\" RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
    if(NOT missing EQUAL 0)
      execute_process(COMMAND useradd --system --user-group --no-create-home --home-dir \"\${VELT_SERVER_DIR}\"
                              --shell /usr/sbin/nologin \"\${VELT_SERVICE_USER}\" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"useradd \${VELT_SERVICE_USER} failed\")
      endif()
    endif()
    file(MAKE_DIRECTORY \"\${VELT_SERVER_DIR}/LOG\")
    execute_process(COMMAND chown \"\${VELT_SERVICE_USER}:\${VELT_SERVICE_USER}\" \"\${VELT_SERVER_DIR}\" \"\${VELT_SERVER_DIR}/LOG\")
    file(CREATE_LINK \"\${unit}\" /etc/systemd/system/VELTServerSVC.service SYMBOLIC)
    execute_process(COMMAND systemctl daemon-reload OUTPUT_QUIET ERROR_QUIET)
    message(STATUS \"VELTServerSVC registered: systemctl enable --now VELTServerSVC\")
  endif()
")
