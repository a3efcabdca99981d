# Installing Tamborix like any desktop program: the application id, the files a desktop needs,
# and the Debian package.

# One name for the desktop entry, the AppStream file, the icon and the user's data folder.
set(TAMBORIX_APP_ID "org.tamborix.Tamborix" CACHE STRING "Reverse domain name of the application")

target_compile_definitions(tamborix PRIVATE
  TAMBORIX_VERSION="${PROJECT_VERSION}"
  TAMBORIX_APP_ID="${TAMBORIX_APP_ID}")
