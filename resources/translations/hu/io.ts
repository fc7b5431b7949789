<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="hu">
<context><name>LoadSaveMessages</name>
  <message><source>load_point_cloud_error</source><translation>Hiba a(z) %1 pontfelhő betöltésekor - %2</translation></message>
  <message><source>load_mesh_error</source><translation>Hiba a(z) %1 háló betöltésekor - %2</translation></message>
  <message><source>load_dof_error</source><translation>Hiba a(z) %1 ortofotó betöltésekor - %2</translation></message>
  <message><source>load_cad_error</source><translation>Hiba a(z) %1 geometriai adatok betöltésekor - %2</translation></message>
  <message><source>load_volume_error</source><translation>Hiba a(z) %1 térfogat betöltésekor - %2</translation></message>
  <message><source>load_external_images_error</source><translation>Hiba a(z) %1 külső képek betöltésekor - %2</translation></message>
  <message><source>save_point_cloud_error</source><translation>Hiba a(z) %1 pontfelhő mentésekor - %2</translation></message>
  <message><source>save_mesh_error</source><translation>Hiba a(z) %1 háló mentésekor - %2</translation></message>
  <message><source>save_dof_error</source><translation>Hiba a(z) %1 ortofotó mentésekor - %2</translation></message>
  <message><source>save_cad_error</source><translation>Hiba a(z) %1 geometriai adatok mentésekor - %2</translation></message>
  <message><source>save_volume_error</source><translation>Hiba a(z) %1 térfogat mentésekor - %2</translation></message>
  <message><source>save_profiles_error</source><translation>Hiba a(z) %1 szelvények mentésekor - %2</translation></message>
  <message><source>load_anything_error</source><translation>Hiba a(z) %1 betöltésekor - %2</translation></message>
  <message><source>choose_format_error</source><translation>%1 - %2</translation></message>
  <message><source>save_txt_cad_error</source><translation>Hiba a TXT geometriai adatok mentésekor</translation></message>
  <message><source>load_txt_cad_error</source><translation>Hiba a TXT geometriai adatok betöltésekor</translation></message>
  <message><source>load_txt_points_error</source><translation>Hiba a TXT pontfájl betöltésekor</translation></message>
  <message><source>crs_converter_error</source><translation>Belső hiba a koordináta-rendszer átalakítójának létrehozásakor</translation></message>
  <message><source>nothing_read_error</source><translation>a fájlból semmi sem olvasható</translation></message>
  <message><source>unresolved_point_references</source><translation>%1 vonalvég olyan pontokra hivatkozik, amelyek nincsenek a fájlban: %2</translation></message>
  <message><source>paper_space_not_read</source><translation>Be nem olvasott papírtér-elemek (elrendezések és nézetablakaik): %1</translation></message>
  <message><source>dxf_entities_not_read</source><translation>Be nem olvasott, más típusú modelltér-elemek: %1</translation></message>
  <message><source>dxf_binary_error</source><translation>a rajz bináris DXF; csak szöveges DXF olvasható be</translation></message>
  <message><source>dxf_declared_unit_not_applied</source><translation>A rajz mértékegységként ezt adja meg: %1 ($INSUNITS %2); koordinátái változatlanul, a projekt mértékegységében (%3) lettek átvéve</translation></message>
  <message><source>landxml_parcels_not_read</source><translation>Be nem olvasott telkek: %1</translation></message>
  <message><source>landxml_outside_features_not_read</source><translation>A tervelemeken és nyomvonalakon kívül be nem olvasva: %1 vonal, %2 ív</translation></message>
  <message><source>landxml_curves_not_read</source><translation>Tervelemek és nyomvonalak nem teljes kört alkotó ívei, be nem olvasva: %1</translation></message>
  <message><source>las_points_missing_error</source><translation>a fájl %1 pontot tartalmaz, kevesebbet, mint a fejléce által megadott %2</translation></message>
  <message><source>las_points_not_counted_note</source><translation>A fejléc %1 pontot ad meg, de a fájl %2 pontot tartalmaz: az első %1 utáni pontok nem lettek beolvasva</translation></message>
  <message><source>las_record_length_error</source><translation>a pontok rekordjai %1 bájt hosszúak, de a(z) %2. pontformátumhoz %3 kell</translation></message>
  <message><source>las_extended_format_note</source><translation>A felhő olyat tartalmaz, amit a LAS %1 nem tud tárolni (31 feletti osztályok, 7-nél több visszaverődés vagy több pont, mint amennyit számolni tud): LAS 1.4-ként, %2. pontformátumban lett kiírva</translation></message>
  <message><source>las_points_cut_note</source><translation>A(z) %1. pontformátum csak 31-ig tárol osztályokat és legfeljebb 7 visszaverődést: %2 pont 0-s osztállyal vagy legfeljebb 7 visszaverődéssel lett kiírva; a LAS 1.4 a 6., 7. vagy 8. pontformátumban tárolja őket</translation></message>
  <message><source>las_infrared_not_kept_note</source><translation>A pontok közeli infravörös értékei nem maradnak meg</translation></message>
  <message><source>las_extra_bytes_not_kept_note</source><translation>Az egyes pontok %1 további bájtja nem marad meg</translation></message>
  <message><source>las_fields_not_kept_note</source><translation>A pontok alábbi mezői nem maradnak meg: %1</translation></message>
  <message><source>las_fields_not_read_note</source><translation>A pontok alábbi mezői nem olvasódnak be a tömörített rétegeikből, és a bennük lévő értékek nem maradnak meg: %1</translation></message>
  <message><source>las_fields_not_kept_nor_read_note</source><translation>A pontok alábbi mezői nem maradnak meg: %1; ezek pedig nem olvasódnak be a tömörített rétegeikből, így a bennük lévő értékek sem maradnak meg: %2</translation></message>
  <message><source>las_synthetic_flags</source><translation>szintetikuspont-jelzők</translation></message>
  <message><source>las_key_point_flags</source><translation>kulcspont-jelzők</translation></message>
  <message><source>las_withheld_flags</source><translation>visszatartottpont-jelzők</translation></message>
  <message><source>las_overlap_flags</source><translation>átfedésjelzők</translation></message>
  <message><source>las_scanner_channels</source><translation>szkennercsatornák</translation></message>
  <message><source>las_scan_direction_flags</source><translation>szkennelésiirány-jelzők</translation></message>
  <message><source>las_edge_of_flight_line_flags</source><translation>repülési sáv szélét jelzők</translation></message>
  <message><source>las_scan_angles</source><translation>szkennelési szögek</translation></message>
  <message><source>las_user_data</source><translation>felhasználói adatok</translation></message>
  <message><source>las_point_source_ids</source><translation>pontforrás-azonosítók</translation></message>
  <message><source>las_wave_packets</source><translation>hullámforma-csomagok</translation></message>
  <message><source>geographic_coordinates_error</source><translation>a fájl koordinátái földrajziak, fokban vagy más szögegységben megadott hosszúságok és szélességek, nem hosszak: előbb vetítse a fájlt méterben vagy lábban megadott koordináta-rendszerbe</translation></message>
  <message><source>zlas_closed_error</source><translation>a zLAS zárt formátum, amely sem nem olvasható, sem nem írható; alakítsa át LAS vagy LAZ formátumra</translation></message>
  <message><source>ply_header_line_error</source><translation>a PLY fejlécében van egy nem értelmezhető sor</translation></message>
  <message><source>ply_element_line_error</source><translation>a(z) %1. sor (%2, %3. elem) %4 értéket tartalmaz, a fejléc szerint %5 kellene</translation></message>
  <message><source>obj_index_error</source><translation>%1. sor: a(z) %2 lapsarok olyan csúcsra, textúrapozícióra vagy normálisra hivatkozik, amely nincs a fájlban</translation></message>
  <message><source>obj_no_face_error</source><translation>a fájl csúcsokat tartalmaz, de lapot nem; lehet, hogy csonka</translation></message>
  <message><source>obj_texture_missing_note</source><translation>Az anyagfájlban megnevezett %1 textúra nem olvasható: az anyagához tartozó lapoknak nincs textúrájuk</translation></message>
  <message><source>obj_elements_not_read_note</source><translation>Az OBJ-fájl hálóban nem tárolható elemei, nem beolvasva, kulcsszavuk szerint: %1</translation></message>
  <message><source>obj_material_file_missing_note</source><translation>Az OBJ-fájlban megnevezett %1 anyagfájl nem olvasható: a háló textúra nélkül lett betöltve</translation></message>
  <message><source>obj_one_material_file_missing_note</source><translation>Az OBJ-fájlban megnevezett %1 anyagfájl nem olvasható: az anyagaihoz tartozó lapoknak nincs textúrájuk</translation></message>
  <message><source>ply_no_faces</source><translation>A fájl %1 csúcsot tartalmaz, de egyetlen lapot sem, így a hálónak nincsenek háromszögei; a pontfelhő betöltése a csúcsokat pontokként olvassa be</translation></message>
  <message><source>ply_face_colors_note</source><translation>A lapok színét a csúcsaik kapták meg: minden csúcs a körülötte lévő lapok átlagos színét kapta</translation></message>
  <message><source>ply_face_colors_not_used_note</source><translation>A lapok színei nem lettek felhasználva, mert a csúcsoknak saját színük van</translation></message>
  <message><source>ply_properties_not_kept_note</source><translation>A PLY-fájl %1 csúcstulajdonságai nem maradnak meg</translation></message>
  <message><source>ply_face_properties_not_kept_note</source><translation>A PLY-fájl %1 laptulajdonságai nem maradnak meg</translation></message>
  <message><source>e57_intensities_not_kept_note</source><translation>A pontok intenzitásai nem maradnak meg, mert a fájl %2 pontja közül %1 pontnak nincs</translation></message>
  <message><source>e57_returns_not_kept_note</source><translation>A pontok visszaverődési számai nem maradnak meg, mert a fájl %2 pontja közül %1 pontnak nincs</translation></message>
  <message><source>stl_origin_note</source><translation>Az STL egyszeres pontossággal tárolja a helyzeteket: a fájl a háló origójától mért eltolásokat tartalmazza méterben, x %1, y %2, z %3, amelyet az elején megnevez</translation></message>
  <message><source>stl_triangles_missing_error</source><translation>a fejléc %1 háromszöget ad meg, a fájl %2 háromszöget tartalmaz</translation></message>
  <message><source>stl_triangles_not_counted_note</source><translation>A fejléc %1 háromszöget ad meg, de a fájl %2 háromszöget tartalmaz: az első %1 utáni háromszögek nem lettek beolvasva</translation></message>
  <message><source>faces_left_out</source><translation>Kihagyott lapok: %1 csúcsot ismétlő háromszög, %2 háromnál kevesebb sarkú lap</translation></message>
  <message><source>landxml_lines_not_read</source><translation>Tervelemek és nyomvonalak vonalai, amelyeknek sem két vége, sem pontlistája nincs, nem beolvasva: %1</translation></message>
  <message><source>landxml_surfaces_joined_note</source><translation>A fájl %1 felülete (%2) egyetlen hálóvá lett egyesítve</translation></message>
  <message><source>shapefile_texts_not_written</source><translation>A shapefile nem tartalmaz szöveget: %1 szöveg nincs kiírva</translation></message>
  <message><source>shapefile_values_cut</source><translation>A shapefile-mező 254 bájtjánál hosszabb nevek, levágva: %1</translation></message>
  <message><source>cloud_precision_warning</source><translation>A pontok legfeljebb %1 m-re vannak a felhő origójától, ahol a helyzetek csak %2 m pontossággal maradnak meg: a fájlban egymáshoz közelebbi pontok eggyé válhatnak</translation></message>
  <message><source>orthophoto_bands_error</source><translation>az ortofotóhoz legfeljebb 15 bites egész számokból álló RGB vagy RGBA, egy 8 vagy 16 bites szürke sáv, vagy legfeljebb 8 bites paletta kell</translation></message>
  <message><source>orthophoto_bands_unused_note</source><translation>Nem használt sávok, amelyeket a fájl nem jelöl alfának: %1. Az ortofotó az 1–3. sávot pirosként, zöldként és kékként mutatja</translation></message>
  <message><source>orthophoto_samples_scaled_note</source><translation>A raszter %1 bites mintái a teljes tartományukból az ortofotó 8 bitjére lettek skálázva</translation></message>
  <message><source>orthophoto_inks_error</source><translation>a kép színei négy festékből állnak (CMYK), az ortofotóhoz pedig RGB vagy szürke kell</translation></message>
  <message><source>orthophoto_transparency_not_written_white</source><translation>A JPEG-fájl nem tartalmaz átlátszóságot: az ortofotón kívüli terület fehéren lett mentve</translation></message>
  <message><source>orthophoto_transparency_not_written</source><translation>A JPEG-fájl nem tartalmaz átlátszóságot: az ortofotón kívüli terület a(z) %1 háttérszínnel lett mentve</translation></message>
  <message><source>elevation_bands_error</source><translation>a magassági raszterhez egy valós vagy egész számokat tartalmazó sáv kell</translation></message>
  <message><source>elevation_cells_error</source><translation>a raszter cellái %1 m szélesek és %2 m magasak, a felületmodellhez pedig négyzetes cellák kellenek</translation></message>
  <message><source>elevation_memory_error</source><translation>a %1 × %2 cellás raszterhez %3 GB memória kell, és %4 GB szabad</translation></message>
  <message><source>elevation_cells_left_out_note</source><translation>a raszter %1 cellája kimaradt: a magasságuk végtelen vagy túl nagy a tároláshoz</translation></message>
  <message><source>raster_other_system_note</source><translation>A fájl koordinátái %1 rendszerben vannak, és változatlanul kerülnek a projekt %2 rendszerébe: nincsenek átszámítva</translation></message>
  <message><source>raster_system_in_local_note</source><translation>A fájl koordinátái %1 rendszerben vannak, és változatlanul kerülnek a projekt helyi koordinátáiba: nincsenek átszámítva</translation></message>
  <message><source>raster_unnamed_system</source><translation>saját</translation></message>
  <message><source>elevation_precision_warning</source><translation>Cellák vannak a felületmodell origójától legfeljebb %1 m-re, ahol a helyzetek csak %2 m pontossággal maradnak meg</translation></message>
  <message><source>raster_not_georeferenced_error</source><translation>a raszter nincs georeferálva: nincs GeoTIFF illesztőpontja és pixelmérete, sem world fájlja</translation></message>
  <message><source>raster_rotated_error</source><translation>a raszter el van forgatva, vagy a pixelei nem négyzetesek</translation></message>
  <message><source>folder_missing_error</source><translation>a mappa nem létezik</translation></message>
  <message><source>checksum_error</source><translation>a fájl egy része nem felel meg az ellenőrzőösszegnek: a fájl sérült</translation></message>
  <message><source>cut_short_error</source><translation>a fájl rövidebb, mint amit a fejléce megad: csonka, például befejezetlen másolás vagy letöltés miatt</translation></message>
  <message><source>wave_packets_error</source><translation>a pontjai teljes hullámforma-csomagokat hordoznak, amelyek nem olvashatók; alakítsa át hullámformák nélküli pontformátumra</translation></message>
  <message><source>empty_file_note</source><translation>%1 üres: semmit sem olvastunk be belőle</translation></message>
  <message><source>landxml_xml_error</source><translation>az XML hibás a(z) %1. sor %2. oszlopában: %3</translation></message>
  <message><source>cad_texts_not_written</source><translation>Egy %1-fájl nem tartalmaz szöveget: %2 szöveg nincs kiírva</translation></message>
  <message><source>cad_shapes_not_written</source><translation>Egy %1-fájl csak pontokat tartalmaz, kihagyva: %2</translation></message>
  <message><source>cad_lines_left_out</source><translation>vonalak %1</translation></message>
  <message><source>cad_polylines_left_out</source><translation>vonalláncok %1</translation></message>
  <message><source>cad_circles_left_out</source><translation>körök %1</translation></message>
  <message><source>dxf_text_attributes_not_kept</source><translation>Meg nem őrzött szövegjellemzők, kihagyva: %1</translation></message>
  <message><source>dxf_line_types_not_kept</source><translation>Meg nem őrzött vonaltípusok, folytonos vonalként rajzolva: %1</translation></message>
  <message><source>dxf_text_width_factors</source><translation>szélességi tényező %1 szövegben</translation></message>
  <message><source>dxf_text_oblique_angles</source><translation>dőlésszög %1 szövegben</translation></message>
  <message><source>dxf_text_styles</source><translation>szövegstílus %1 szövegben</translation></message>
  <message><source>dxf_text_mirrorings</source><translation>tükrözés %1 szövegben</translation></message>
  <message><source>text_points_load_error</source><translation>a pontokat tartalmazó szövegfájlokat a tagolt szöveg importálása olvassa be, amely megkérdezi, mit tartalmaznak az egyes oszlopok</translation></message>
  <message><source>mesh_triangles_not_written</source><translation>Egy %1-fájl csak pontokat tartalmaz: a háló %2 háromszöge nincs kiírva, csak a csúcsai</translation></message>
  <message><source>mesh_texture_not_written</source><translation>A(z) %1-fájl nem tartalmaz textúrát: a háló textúra nélkül lett mentve (textúraatlaszok: %2)</translation></message>
  <message><source>mesh_texture_not_chosen</source><translation>A háló a beállítások szerint textúra nélkül lett mentve (textúraatlaszok: %1)</translation></message>
  <message><source>mesh_colors_not_written</source><translation>A(z) %1-fájl nem tartalmaz színeket: a háló a csúcsok színei nélkül lett mentve</translation></message>
  <message><source>mesh_colors_not_chosen</source><translation>A háló a beállítások szerint a csúcsok színei nélkül lett mentve</translation></message>
  <message><source>mesh_normals_not_written</source><translation>A(z) %1-fájl nem tartalmaz normálisokat: a háló a csúcsok normálisai nélkül lett mentve</translation></message>
  <message><source>mesh_normals_not_chosen</source><translation>A háló a beállítások szerint a csúcsok normálisai nélkül lett mentve</translation></message>
  <message><source>cloud_colors_not_written</source><translation>A(z) %1-fájl nem tartalmaz színeket: a pontfelhő a pontok színei nélkül lett mentve</translation></message>
  <message><source>cloud_colors_not_chosen</source><translation>A pontfelhő a beállítások szerint a pontok színei nélkül lett mentve</translation></message>
  <message><source>cloud_normals_not_written</source><translation>A(z) %1-fájl nem tartalmaz normálisokat: a pontfelhő a pontok normálisai nélkül lett mentve</translation></message>
  <message><source>cloud_normals_not_chosen</source><translation>A pontfelhő a beállítások szerint a pontok normálisai nélkül lett mentve</translation></message>
  <message><source>cloud_classes_not_written</source><translation>A(z) %1-fájl nem tartalmaz osztályokat: a pontfelhő a pontok osztályai nélkül lett mentve</translation></message>
  <message><source>cloud_intensities_not_written</source><translation>A(z) %1-fájl nem tartalmaz intenzitásokat: a pontfelhő a pontok intenzitásai nélkül lett mentve</translation></message>
  <message><source>cloud_returns_not_written</source><translation>A(z) %1-fájl nem tartalmaz visszaverődéseket: a pontfelhő a pontok visszaverődési számai nélkül lett mentve</translation></message>
  <message><source>cloud_gps_times_not_written</source><translation>A(z) %1-fájl nem tartalmaz GPS-időket: a pontfelhő a pontok GPS-idői nélkül lett mentve</translation></message>
  <message><source>cloud_gps_times_not_chosen</source><translation>A pontfelhő a beállítások szerint a pontok GPS-idői nélkül lett mentve</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>loading_dof</source><translation>Ortofotó betöltése</translation></message>
  <message><source>saving_dof</source><translation>Ortofotó mentése</translation></message>
</context>
</TS>
