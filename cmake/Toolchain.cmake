# Language level, warnings, the compiler cache, the linker, sanitizers and CUDA.

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
if(TOLLVIK_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${sanitizers};-fno-omit-frame-pointer>")
    add_link_options(${sanitizers})
    # Eigen assumes malloc misaligned under AddressSanitizer and frees through its own header then, but OpenGV and
    # Ceres, built without the sanitizer, hand us vectors that they allocated with plain malloc. The sanitizer's
    # malloc aligns to 16 bytes, as glibc's does.
    add_compile_definitions(EIGEN_MALLOC_ALREADY_ALIGNED=1)
else()
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_GLOBAL_AUTOGEN_TARGET OFF)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_PCH_WARN_INVALID OFF)

# All targets share these, which lets them share a precompiled header. Without contraction, arithmetic gives the
# same bits on every processor. GCC 12 reports the three warnings turned off here inside Eigen and libstdc++.
set(options -fPIC -fopenmp -ffp-contract=off -fpch-preprocess
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds)
if(TOLLVIK_SANITIZE)
    # The instrumentation provokes false warnings.
    list(REMOVE_ITEM options -Werror)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${options}>")
add_compile_definitions(QT_NO_KEYWORDS EIGEN_DONT_PARALLELIZE)
add_link_options(-fopenmp LINKER:--as-needed)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that all checkouts on a machine share their objects.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    set(CMAKE_CUDA_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

set(TOLLVIK_HAS_CUDA OFF)
if(TOLLVIK_CUDA AND NOT TOLLVIK_SANITIZE)
    find_program(CMAKE_CUDA_COMPILER nvcc PATHS /usr/local/cuda/bin)
    if(CMAKE_CUDA_COMPILER)
        if(NOT CMAKE_CUDA_ARCHITECTURES)
            set(CMAKE_CUDA_ARCHITECTURES 75)
        endif()
        set(CMAKE_CUDA_STANDARD 20)
        enable_language(CUDA)
        # CMake learnt this option of nvcc in 3.25.2.
        set(CMAKE_CUDA20_STANDARD_COMPILE_OPTION -std=c++20)
        set(CMAKE_CUDA20_EXTENSION_COMPILE_OPTION -std=c++20)
        find_package(CUDAToolkit REQUIRED)
        add_compile_options("$<$<COMPILE_LANGUAGE:CUDA>:--expt-relaxed-constexpr;-Xcompiler=-fPIC>")
        set(TOLLVIK_HAS_CUDA ON)
    endif()
endif()
