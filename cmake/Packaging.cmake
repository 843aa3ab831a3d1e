# The Debian package of both simulators and both batch runners: `cpack -G DEB` in the build
# folder writes cutsim_<version>_<arch>.deb. Its library dependencies are read from the
# binaries by dpkg-shlibdeps; what they load at run time without linking it (the Qt platform
# plugins, the font the windows are drawn with) is named here.

# The changelog's newest entry must be this release.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^cutsim \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog does not begin with release ${PROJECT_VERSION}")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/cutsim)
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    COMMENT "Compressing the changelog")
add_custom_target(cutsim_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION share/doc/cutsim)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION share/lintian/overrides RENAME cutsim)
# The browser edition, as scripts/build-web writes it (scripts/package builds it first): the
# site to open from the folder or to serve as it is.
set(CUTSIM_WEB_SITE "${PROJECT_SOURCE_DIR}/build-web/site" CACHE PATH
    "the built site the package installs under share/cutsim/web")
install(DIRECTORY "${CUTSIM_WEB_SITE}/" DESTINATION share/cutsim/web OPTIONAL)
install(FILES ${PROJECT_SOURCE_DIR}/drillsim/batch/examples/drilling.txt
              ${PROJECT_SOURCE_DIR}/millsim/batch/examples/milling.txt
        DESTINATION share/doc/cutsim/examples)

set(CPACK_PACKAGE_NAME cutsim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "cutsim developers")
set(CPACK_PACKAGE_CONTACT ${CUTSIM_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulators of drilling and face milling")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CUTSIM_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The summary above is the first line; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"drillsim and millsim are two desktop simulators of metal cutting for a
machining course, in Serbian. The student enters the conditions of one
operation, picks the tool and workpiece materials and watches the tool cut
the workpiece while an oscilloscope traces the cutting forces.

drillsim simulates drilling into full material and enlarging a pre-drilled
hole, with the axial force and the torque; millsim simulates face milling
with a face mill of 8 to 24 teeth, with the cutting force, the depth of cut
and the mean force. drillsim-batch and millsim-batch run the same models
from a script and print the traces as CSV.")
include(CPack)
