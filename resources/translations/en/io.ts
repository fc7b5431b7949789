<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Error loading %1 point cloud - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Error loading %1 mesh - %2</translation></message>
  <message><source>load_dof_error</source><translation>Error loading %1 orthophoto - %2</translation></message>
  <message><source>load_cad_error</source><translation>Error loading %1 geometry data - %2</translation></message>
  <message><source>load_volume_error</source><translation>Error loading %1 volume - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Error loading %1 external images - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Error saving %1 point cloud - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Error saving %1 mesh - %2</translation></message>
  <message><source>save_dof_error</source><translation>Error saving %1 orthophoto - %2</translation></message>
  <message><source>save_cad_error</source><translation>Error saving %1 geometry data - %2</translation></message>
  <message><source>save_volume_error</source><translation>Error saving %1 volume - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Error saving %1 profiles - %2</translation></message>
  <message><source>load_anything_error</source><translation>Error at loading %1 - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Error at saving TXT geometry data</translation></message>
  <message><source>load_txt_cad_error</source><translation>Error at loading TXT geometry data</translation></message>
  <message><source>load_txt_points_error</source><translation>Error at loading TXT points file</translation></message>
  <message><source>crs_converter_error</source><translation>Internal error while creating coordinate system converter</translation></message>
  <message><source>nothing_read_error</source><translation>nothing in the file could be read</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 line ends name points that the file does not have: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Entities of paper space (layouts and their viewports), not read: %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Entities of the model space of other types, not read: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>the drawing is binary DXF; only DXF text can be read</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>The drawing declares its unit as %1 ($INSUNITS %2); its coordinates were taken as they stand, in the project's unit (%3)</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Parcels not read: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>Outside plan features and alignments, not read: %1 lines, %2 curves</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Curves of plan features and alignments that make no whole circle, not read: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>the file holds %1 points, fewer than the %2 that its header counts</translation></message>
  <message><source>las_points_not_counted_note</source><translation>The header counts %1 points, but the file holds %2: the points after the first %1 were not read</translation></message>
  <message><source>las_record_length_error</source><translation>the points' records are %1 bytes long, but point format %2 needs %3</translation></message>
  <message><source>las_extended_format_note</source><translation>The cloud holds what LAS %1 cannot hold (classes above 31, more than 7 returns or more points than it counts): it was written as LAS 1.4 in point format %2</translation></message>
  <message><source>las_points_cut_note</source><translation>Point format %1 holds classes only up to 31 and at most 7 returns: %2 points were written with class 0 or with 7 returns at most; LAS 1.4 holds them in point format 6, 7 or 8</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>The points' near-infrared values are not kept</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>The %1 extra bytes of each point are not kept</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>The points' %1 are not kept</translation></message>
  <message><source>las_fields_not_read_note</source><translation>The points' %1 are not read from their compressed layers, and any values they hold are not kept</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>The points' %1 are not kept; their %2 are not read from their compressed layers, and any values they hold are not kept either</translation></message>
  <message><source>las_synthetic_flags</source><translation>synthetic flags</translation></message>
  <message><source>las_key_point_flags</source><translation>key-point flags</translation></message>
  <message><source>las_withheld_flags</source><translation>withheld flags</translation></message>
  <message><source>las_overlap_flags</source><translation>overlap flags</translation></message>
  <message><source>las_scanner_channels</source><translation>scanner channels</translation></message>
  <message><source>las_scan_direction_flags</source><translation>scan direction flags</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>edge of flight line flags</translation></message>
  <message><source>las_scan_angles</source><translation>scan angles</translation></message>
  <message><source>las_user_data</source><translation>user data</translation></message>
  <message><source>las_point_source_ids</source><translation>point source IDs</translation></message>
  <message><source>las_wave_packets</source><translation>wave packets</translation></message>
  <message><source>geographic_coordinates_error</source><translation>the file's coordinates are geographic, longitudes and latitudes in degrees or another angle, not lengths: project the file to a coordinate system in metres or feet first</translation></message>
  <message><source>zlas_closed_error</source><translation>zLAS is a closed format, which can be neither read nor written; convert it to LAS or LAZ</translation></message>
  <message><source>ply_header_line_error</source><translation>the PLY header has a line that is not understood</translation></message>
  <message><source>ply_element_line_error</source><translation>line %1 (%2 number %3) holds %4 values where the header declares %5</translation></message>
  <message><source>obj_index_error</source><translation>line %1: the face corner %2 names a vertex, texture position or normal that the file does not have</translation></message>
  <message><source>obj_no_face_error</source><translation>the file holds vertices but no face; it may have been cut short</translation></message>
  <message><source>obj_texture_missing_note</source><translation>The texture %1 that the material file names could not be read: the faces of its material have no texture</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Elements of the OBJ file that a mesh does not hold, not read, by their keyword: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>The material file %1 that the OBJ file names could not be read: the mesh was loaded without its texture</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>The material file %1 that the OBJ file names could not be read: the faces of its materials have no texture</translation></message>
  <message><source>ply_no_faces</source><translation>The file holds %1 vertices but no face, so the mesh has no triangles; a point cloud's load reads the vertices as points</translation></message>
  <message><source>ply_face_colors_note</source><translation>The faces' colours were given to their vertices: each vertex has the mean colour of the faces around it</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>The faces' colours were not used, as the vertices have colours of their own</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>The PLY file's vertex properties %1 are not kept</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>The PLY file's face properties %1 are not kept</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>The points' intensities are not kept, as %1 of the file's %2 points have none</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>The points' return numbers are not kept, as %1 of the file's %2 points have none</translation></message>
  <message><source>stl_origin_note</source><translation>STL holds positions in single precision: the file holds the offsets in metres from the mesh's origin, x %1, y %2, z %3, which it names at its start</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>the header counts %1 triangles, the file holds %2</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>The header counts %1 triangles, but the file holds %2: the triangles after the first %1 were not read</translation></message>
  <message><source>faces_left_out</source><translation>Faces left out: %1 triangles that repeat a vertex, %2 faces of fewer than three corners</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Lines of plan features and alignments with neither two ends nor a list of points, not read: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>The file's %1 surfaces (%2) were joined into one mesh</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>A shapefile holds no texts: %1 texts not written</translation></message>
  <message><source>shapefile_values_cut</source><translation>Names longer than the 254 bytes of a shapefile's field, cut: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>Points lie up to %1 m from the cloud's origin, where positions are kept only to %2 m: points that lie closer together in the file may become one</translation></message>
  <message><source>empty_file_note</source><translation>%1 is empty: nothing was read from it</translation></message>
  <message><source>orthophoto_bands_error</source><translation>an orthophoto needs RGB or RGBA of whole numbers of up to 15 bits, one grey band of 8 or 16 bits, or a palette of up to 8 bits</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Bands not used, which the file does not declare alpha: %1. The orthophoto shows bands 1 to 3 as red, green and blue</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>The raster's samples of %1 bits were scaled to the 8 bits of an orthophoto, from their whole range</translation></message>
  <message><source>orthophoto_inks_error</source><translation>the picture's colours are of four inks (CMYK), and an orthophoto needs RGB or grey</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>A JPEG file holds no transparency: the area outside the orthophoto was saved white</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>A JPEG file holds no transparency: the area outside the orthophoto was saved in the background colour %1</translation></message>
  <message><source>elevation_bands_error</source><translation>an elevation raster needs one band of real or whole numbers</translation></message>
  <message><source>elevation_cells_error</source><translation>the raster's cells are %1 m wide and %2 m high, and a surface model needs square cells</translation></message>
  <message><source>elevation_memory_error</source><translation>the raster of %1 × %2 cells needs %3 GB of memory, and %4 GB are free</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>%1 cells of the raster were left out: their heights are infinite or too large to be held</translation></message>
  <message><source>raster_other_system_note</source><translation>The file's coordinates are in %1, and are taken as they stand in the project's %2: they are not converted</translation></message>
  <message><source>raster_system_in_local_note</source><translation>The file's coordinates are in %1, and are taken as they stand in the project's local coordinates: they are not converted</translation></message>
  <message><source>raster_unnamed_system</source><translation>a coordinate system of its own</translation></message>
  <message><source>elevation_precision_warning</source><translation>Cells lie up to %1 m from the surface model's origin, where positions are kept only to %2 m</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>the raster is not georeferenced: it has no GeoTIFF tie point and pixel scale, nor a world file</translation></message>
  <message><source>raster_rotated_error</source><translation>the raster is rotated, or its pixels are not square</translation></message>
  <message><source>folder_missing_error</source><translation>the folder does not exist</translation></message>
  <message><source>checksum_error</source><translation>a part of the file fails its checksum: the file is damaged</translation></message>
  <message><source>cut_short_error</source><translation>the file is shorter than its header says: it was cut short, as by a copy or a download that did not finish</translation></message>
  <message><source>wave_packets_error</source><translation>its points carry full-waveform wave packets, which cannot be read; convert it to a point format without waveforms</translation></message>
  <message><source>landxml_xml_error</source><translation>the XML is malformed at line %1, column %2: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>A %1 file holds no texts: %2 texts not written</translation></message>
  <message><source>cad_shapes_not_written</source><translation>A %1 file holds only points, left out: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>lines %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>polylines %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>circles %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Attributes of texts that are not kept, left out: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Line types that are not kept, drawn as continuous lines: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>width factor in %1 texts</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>oblique angle in %1 texts</translation></message>
  <message><source>dxf_text_styles</source><translation>text style in %1 texts</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>mirroring in %1 texts</translation></message>
  <message><source>text_points_load_error</source><translation>text files of points are read by the import of delimited text, which asks what each column holds</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>A %1 file holds only points: the mesh's %2 triangles were not written, only its vertices</translation></message>
  <message><source>mesh_texture_not_written</source><translation>The %1 file holds no texture: the mesh was saved without its texture (texture atlases: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>The mesh was saved without its texture, as the options asked (texture atlases: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>The %1 file holds no colours: the mesh was saved without its vertices' colours</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>The mesh was saved without its vertices' colours, as the options asked</translation></message>
  <message><source>mesh_normals_not_written</source><translation>The %1 file holds no normals: the mesh was saved without its vertices' normals</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>The mesh was saved without its vertices' normals, as the options asked</translation></message>
  <message><source>cloud_colors_not_written</source><translation>The %1 file holds no colours: the cloud was saved without its points' colours</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>The cloud was saved without its points' colours, as the options asked</translation></message>
  <message><source>cloud_normals_not_written</source><translation>The %1 file holds no normals: the cloud was saved without its points' normals</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>The cloud was saved without its points' normals, as the options asked</translation></message>
  <message><source>cloud_classes_not_written</source><translation>The %1 file holds no classes: the cloud was saved without its points' classes</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>The %1 file holds no intensities: the cloud was saved without its points' intensities</translation></message>
  <message><source>cloud_returns_not_written</source><translation>The %1 file holds no returns: the cloud was saved without its points' return numbers</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>The %1 file holds no GPS times: the cloud was saved without its points' GPS times</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>The cloud was saved without its points' GPS times, as the options asked</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Loading orthophoto</translation></message>
  <message><source>saving_dof</source><translation>Saving orthophoto</translation></message>
</context>
</TS>
