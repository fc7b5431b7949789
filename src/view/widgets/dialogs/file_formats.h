/// The file formats that the file dialogs offer.
#pragma once

#include "view/widgets/dialogs/extension_filter.h"

namespace FileFormats {

// The text is a key, not what the user reads: QT_TRANSLATE_NOOP hands it back unchanged and only
// marks it for the translation tools, so it has to be looked up later in the context
// "QvExtensionFilter". The extensions have no dot, and their order counts: a save dialog adds the
// first one of the chosen filter to a name that has none. `inline` gives the whole program one
// object of each filter, however many files include this header.
inline const QvExtensionFilter project{QT_TRANSLATE_NOOP("QvExtensionFilter", "ardentis_project_format_v2"), {"qvx"}};
inline const QvExtensionFilter avi{QT_TRANSLATE_NOOP("QvExtensionFilter", "avi_format"), {"avi"}};
inline const QvExtensionFilter cameraCalibration{QT_TRANSLATE_NOOP("QvExtensionFilter", "cam_calib_ardentis_format"),
                                                 {"qvxcamera"}};
// The name "scene" is saved as "scene.json", while "scene.bin" stays as typed.
inline const QvExtensionFilter sfmScene{QT_TRANSLATE_NOOP("QvExtensionFilter", "cam_sfm_format"), {"json", "bin"}};
inline const QvExtensionFilter cl3{QT_TRANSLATE_NOOP("QvExtensionFilter", "cl3_format"), {"cl3"}};
inline const QvExtensionFilter collada{QT_TRANSLATE_NOOP("QvExtensionFilter", "collada_format"), {"dae"}};
inline const QvExtensionFilter dsv{QT_TRANSLATE_NOOP("QvExtensionFilter", "dsv_format"), {"dsv", "csv"}};
inline const QvExtensionFilter dxf{QT_TRANSLATE_NOOP("QvExtensionFilter", "dxf_format"), {"dxf"}};
inline const QvExtensionFilter e57{QT_TRANSLATE_NOOP("QvExtensionFilter", "e57_format"), {"e57"}};
// With the wildcard the extension tells nothing about the layout of the chosen file.
inline const QvExtensionFilter gcpGeneric{QT_TRANSLATE_NOOP("QvExtensionFilter", "gcp_generic_format"), {"*"}};
// The same two extensions as `tiff` in the other order: "ortho" becomes "ortho.tiff" here and
// "ortho.tif" there. Swapping them changes the names of newly saved files.
inline const QvExtensionFilter geotiff{QT_TRANSLATE_NOOP("QvExtensionFilter", "geotiff_format"), {"tiff", "tif"}};
inline const QvExtensionFilter jpeg{QT_TRANSLATE_NOOP("QvExtensionFilter", "jpeg_format"), {"jpg", "jpeg", "jpe"}};
// "json" also belongs to `sfmScene` and `projJson`, so the extension alone does not tell these
// formats apart.
inline const QvExtensionFilter jsonVolume{QT_TRANSLATE_NOOP("QvExtensionFilter", "json_volume_format"), {"json"}};
inline const QvExtensionFilter kml{QT_TRANSLATE_NOOP("QvExtensionFilter", "kml_format"), {"kml"}};
inline const QvExtensionFilter kmz{QT_TRANSLATE_NOOP("QvExtensionFilter", "kmz_format"), {"kmz"}};
inline const QvExtensionFilter koo{QT_TRANSLATE_NOOP("QvExtensionFilter", "koo_format"), {"koo"}};
// Any XML file matches this extension, so a match does not prove that the file holds LandXML.
inline const QvExtensionFilter landxml{QT_TRANSLATE_NOOP("QvExtensionFilter", "landxml_format"), {"xml"}};
// "laz" is the compressed form of LAS. A name without an extension gets the uncompressed "las".
inline const QvExtensionFilter las{QT_TRANSLATE_NOOP("QvExtensionFilter", "las_format"), {"las", "laz"}};
inline const QvExtensionFilter mov{QT_TRANSLATE_NOOP("QvExtensionFilter", "mov_format"), {"mov"}};
inline const QvExtensionFilter mp4{QT_TRANSLATE_NOOP("QvExtensionFilter", "mp4_format"), {"mp4"}};
inline const QvExtensionFilter obj{QT_TRANSLATE_NOOP("QvExtensionFilter", "obj_format"), {"obj"}};
inline const QvExtensionFilter cameraPath{QT_TRANSLATE_NOOP("QvExtensionFilter", "path_ardentis_format"), {"qvxpath"}};
inline const QvExtensionFilter pdf{QT_TRANSLATE_NOOP("QvExtensionFilter", "pdf_format"), {"pdf"}};
inline const QvExtensionFilter ply{QT_TRANSLATE_NOOP("QvExtensionFilter", "ply_format"), {"ply"}};
inline const QvExtensionFilter png{QT_TRANSLATE_NOOP("QvExtensionFilter", "png_format"), {"png"}};
inline const QvExtensionFilter pointCloudGeneric{QT_TRANSLATE_NOOP("QvExtensionFilter", "pointcloud_generic_format"),
                                                 {"*"}};
inline const QvExtensionFilter profileCaddy{QT_TRANSLATE_NOOP("QvExtensionFilter", "profile_caddy_format"),
                                            {"lng", "que"}};
inline const QvExtensionFilter projJson{QT_TRANSLATE_NOOP("QvExtensionFilter", "proj_json_format"), {"json"}};
inline const QvExtensionFilter projString{QT_TRANSLATE_NOOP("QvExtensionFilter", "proj_string_format"), {"proj"}};
inline const QvExtensionFilter pts{QT_TRANSLATE_NOOP("QvExtensionFilter", "pts_format"), {"pts"}};
// A shapefile is a set of files with one base name. Only the "shp" is listed here; companions such
// as "shx" and "dbf" lie next to it.
inline const QvExtensionFilter shapefile{QT_TRANSLATE_NOOP("QvExtensionFilter", "shapefile_format"), {"shp"}};
inline const QvExtensionFilter stl{QT_TRANSLATE_NOOP("QvExtensionFilter", "stl_format"), {"stl"}};
inline const QvExtensionFilter telemetryGeneric{QT_TRANSLATE_NOOP("QvExtensionFilter", "telemetry_generic_format"),
                                                {"*"}};
inline const QvExtensionFilter tiff{QT_TRANSLATE_NOOP("QvExtensionFilter", "tiff_format"), {"tif", "tiff"}};
inline const QvExtensionFilter txt{QT_TRANSLATE_NOOP("QvExtensionFilter", "txt_format"), {"txt"}};
// The capital letter is part of the extension: a comparison that respects case does not match
// "qvvolume".
inline const QvExtensionFilter volume3d{QT_TRANSLATE_NOOP("QvExtensionFilter", "volume3d_format"), {"Qvvolume"}};
// "prj" is also the extension of the file beside a shapefile that holds its coordinate system as
// WKT. Being first, it is what a bare name gets.
inline const QvExtensionFilter wkt{QT_TRANSLATE_NOOP("QvExtensionFilter", "wkt_format"), {"prj", "wkt"}};
inline const QvExtensionFilter xqvx{QT_TRANSLATE_NOOP("QvExtensionFilter", "xqvx_format"), {"xqvx"}};
inline const QvExtensionFilter xyz{QT_TRANSLATE_NOOP("QvExtensionFilter", "xyz_format"), {"xyz"}};
inline const QvExtensionFilter zlas{QT_TRANSLATE_NOOP("QvExtensionFilter", "zlas_format"), {"zlas"}};

} // namespace FileFormats
