# The third-party libraries, under the names by which a library's USES list calls them.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Concurrent Network Sql Svg Qml Widgets WebEngineWidgets WebChannel Test LinguistTools
    PrintSupport)
find_package(Eigen3 REQUIRED NO_MODULE)
find_package(TBB REQUIRED)
find_package(Ceres REQUIRED)
find_package(OpenCV REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)

# Leaflet, which the web map's page takes from the program's resources.
find_path(TOLLVIK_LEAFLET_DIR leaflet.js PATHS /usr/share/javascript/leaflet NO_DEFAULT_PATH REQUIRED)
# JSXGraph, which the orientation reports carry inside themselves.
find_path(TOLLVIK_JSXGRAPH_DIR jsxgraphcore.js PATHS /usr/share/javascript/jsxgraph/distrib NO_DEFAULT_PATH REQUIRED)

# Debian's own Python, which has the modules of packages.txt.
find_program(TOLLVIK_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

function(packaged_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(external::${name} ALIAS PkgConfig::${name})
endfunction()

function(plain_library name library header)
    find_library(${name}_LIBRARY ${library} REQUIRED)
    find_path(${name}_INCLUDE_DIR ${header} PATH_SUFFIXES ${name} REQUIRED)
    add_library(external::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(external::${name} INTERFACE ${${name}_LIBRARY})
    target_include_directories(external::${name} INTERFACE ${${name}_INCLUDE_DIR})
endfunction()

packaged_library(apriltag apriltag)
packaged_library(clp clp)
packaged_library(deflate libdeflate)
packaged_library(exiv2 exiv2)
packaged_library(ffmpeg libavformat libavcodec libavutil libswscale)
packaged_library(highway libhwy)
packaged_library(jpeg libjpeg)
packaged_library(minizip minizip)
packaged_library(png libpng)
packaged_library(proj proj)
pkg_get_variable(TOLLVIK_PROJ_DATA proj datadir)
packaged_library(sqlite sqlite3)
packaged_library(tiff libtiff-4)
packaged_library(tinyxml2 tinyxml2)
# The screen that the window benchmarks sample.
packaged_library(x11 x11)
packaged_library(zlib zlib)
plain_library(embree embree3 embree3/rtcore.h)
plain_library(geotiff geotiff geotiffio.h)
plain_library(open3d Open3D open3d/Open3D.h)
plain_library(opengv opengv opengv/types.hpp)
plain_library(vlfeat vl vl/sift.h)
