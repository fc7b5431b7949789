# The rows of the libraries, lowest first: the one table of them, which docs/architecture.md points to. A library links
# only libraries of lower rows, and the build fails on any other link (cmake/Targets.cmake). A row may name libraries
# that do not exist yet. Above each row: what its libraries hold, and the third parties that they call.
set(TOLLVIK_ROWS
    # 0: progress, pause and stop, settings, files, texts, colour maps.
    #    Qt Core and Gui, oneTBB.
    "core"
    # 1: pure algorithms over plain arrays; devices, buffers, kernel launches.
    #    Eigen, Embree; CUDA (optional).
    "geometry compute"
    # 2: cameras, features, matching, robust solvers; coordinate systems; the file container.
    #    VLFeat, OpenGV, libjpeg-turbo, libpng; PROJ.
    "multiview crs container"
    # 3: depth maps, point fusion, adaptive mesh fusion.
    #    Highway.
    "stereo"
    # 4: camera models, the scene `Bundle`, EXIF and XMP, image containers.
    #    tinyxml2.
    "image"
    # 5: data objects, load and save; SfM engines, bundle adjustment; frame extraction.
    #    Ceres; FFmpeg, Exiv2.
    "project sfm video"
    # 6: every exchange format and importer.
    #    libtiff, libgeotiff, minizip.
    "io"
    # 7: photographs to scene, GCPs; meshing, texturing; DSM, orthophotos; volumes, profiles, contours.
    #    AprilTag, OpenCV.
    "orientation mesh ortho survey"
    # 8: dense reconstruction drivers; classification, normals, registration, X-rays.
    #    nanoflann.
    "dense pointcloud"
    # 9: shared widgets, the window's host, job runner, message boxes; scripting; usage events, updates.
    #    Qt Widgets; Qt Qml; Qt Network, Sql.
    "view/widgets js services"
    # 10: view camera and projection, no GL; the CAD state machine.
    "view/camera view/cad/tools"
    # 11: the 3D view, which knows no CAD; snappers; web map.
    #     OpenGL; WebEngine, Leaflet.
    "view/render view/cad/snapping view/map"
    # 12: CAD drawn in the 3D view, attached through its hooks; 2D views.
    #     Qt's dock widgets.
    "view/cad/overlay view/render2d"
    # 13: DOCX and PDF reports; CAD tab, properties, triangulation dock.
    "report view/cad/panel"
    # 14: dialogs and wizards.
    "view/popups"
    # 15: the object tabs; they reach the window through its host.
    "view/tabs"
    # 16: entry point, start-up, main window and its commands.
    "app")

# Sets `result` to the row of `library`, or to -1 when there is no such library.
function(tollvik_row_of library result)
    set(number 0)
    foreach(row IN LISTS TOLLVIK_ROWS)
        if(" ${row} " MATCHES " ${library} ")
            set(${result} ${number} PARENT_SCOPE)
            return()
        endif()
        math(EXPR number "${number} + 1")
    endforeach()
    set(${result} -1 PARENT_SCOPE)
endfunction()
