# The imported targets are made global, so that a project which adds this
# tree with add_subdirectory() and links tabrino_core sees them too.
set(CMAKE_FIND_PACKAGE_TARGETS_GLOBAL ON)
find_package(Qt6 6.4 REQUIRED COMPONENTS
  Core Gui Widgets Svg Pdf Network NetworkAuth Bluetooth SerialPort DBus
  Multimedia MultimediaWidgets Test LinguistTools)
find_package(PkgConfig REQUIRED)
# Only OpenCV's core and imgproc are installed (their -dev packages ship no
# CMake config), so the two libraries are found directly.
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(_m core imgproc)
  find_library(OPENCV_${_m}_LIBRARY opencv_${_m} REQUIRED)
  if(NOT TARGET OpenCV::${_m})
    add_library(OpenCV::${_m} UNKNOWN IMPORTED GLOBAL)
    set_target_properties(OpenCV::${_m} PROPERTIES
      IMPORTED_LOCATION "${OPENCV_${_m}_LIBRARY}"
      INTERFACE_INCLUDE_DIRECTORIES "${OPENCV_INCLUDE_DIR}")
  endif()
endforeach()
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(LibXml2 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(ZXing REQUIRED)
find_package(Cups REQUIRED)
pkg_check_modules(LZO2 REQUIRED IMPORTED_TARGET GLOBAL lzo2)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET GLOBAL minizip)
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET GLOBAL libusb-1.0)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET GLOBAL libqrencode)
# PDF structure the page library does not give: boxes, catalogue, trailer,
# permissions, outlines, and one-page copies.
pkg_check_modules(QPDF REQUIRED IMPORTED_TARGET GLOBAL libqpdf)
# SyncTeX files of PDFs made by TeX (the PDF source synchroniser).
pkg_check_modules(SYNCTEX REQUIRED IMPORTED_TARGET GLOBAL synctex)
# Vector loading animations.
pkg_check_modules(RLOTTIE REQUIRED IMPORTED_TARGET GLOBAL rlottie)
# The headers for the key-repeat delay of an X11 desktop (type-to-select in
# lists); the library is the one the platform plugin loads, never linked.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET GLOBAL x11)

find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY zint REQUIRED)
if(NOT TARGET Zint::Zint)
  add_library(Zint::Zint UNKNOWN IMPORTED GLOBAL)
  set_target_properties(Zint::Zint PROPERTIES
    IMPORTED_LOCATION "${ZINT_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${ZINT_INCLUDE_DIR}")
endif()
# The system keychain keeps the cloud account's password.
find_package(Qt6Keychain REQUIRED)
