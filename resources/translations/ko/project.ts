<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>CameraPath</name>
  <message><source>error_invalid_file</source><translation>파일이 손상되었습니다</translation></message>
  <message><source>error_no_file</source><translation>파일이 존재하지 않습니다</translation></message>
  <message><source>load_error_read</source><translation>파일을 읽을 수 없습니다</translation></message>
</context>
<context><name>ClassificationCode</name>
  <message><source>na</source><translation>분류된 적 없음</translation></message>
  <message><source>unassigned</source><translation>미지정</translation></message>
  <message><source>ground</source><translation>지면</translation></message>
  <message><source>low_vegetation</source><translation>낮은 식생</translation></message>
  <message><source>medium_vegetation</source><translation>중간 식생</translation></message>
  <message><source>high_vegetation</source><translation>높은 식생</translation></message>
  <message><source>building</source><translation>건물</translation></message>
  <message><source>low_point</source><translation>저점</translation></message>
  <message><source>water</source><translation>물</translation></message>
  <message><source>rail</source><translation>철도</translation></message>
  <message><source>road_surface</source><translation>도로 표면</translation></message>
  <message><source>wire_guard</source><translation>전선 - 가공지선</translation></message>
  <message><source>wire_conductor</source><translation>전선 - 도체</translation></message>
  <message><source>transmission_tower</source><translation>송전탑</translation></message>
  <message><source>wire_structure_connector</source><translation>전선 - 구조물 연결부</translation></message>
  <message><source>bridge_deck</source><translation>교량 상판</translation></message>
  <message><source>high_noise</source><translation>높은 노이즈</translation></message>
</context>
<context><name>MorvaneContourLines</name>
  <message><source>contours_name</source><translation>등고선</translation></message>
</context>
<context><name>MorvaneGeometryData</name>
  <message><source>default_layer_name</source><translation>기본값</translation></message>
  <message><source>move_select_origin</source><translation>이동 기준점 선택</translation></message>
  <message><source>move_select_target</source><translation>이동 목표점 선택</translation></message>
  <message><source>cad_data_name</source><translation>CAD 데이터</translation></message>
</context>
<context><name>MorvaneImageSet</name>
  <message><source>photographs_resized</source><translation>크기가 태그에 적힌 것과 다른 사진: %1. 첫 번째 사진 %2은(는) %3 × %4 픽셀이지만 태그에는 %5 × %6(으)로 되어 있어 크기를 조정한 것으로 보입니다. 사진 자체의 크기를 사용합니다.</translation></message>
  <message><source>photographs_outside_folder</source><translation>프로젝트가 사진 폴더 %2 밖에 있는 사진 %1장을 가리킵니다. 열 때는 읽지 않고 처리할 때만 읽습니다:
%3</translation></message>
  <message><source>photographs_not_in_folder</source><translation>프로젝트의 사진이 사진 폴더 %1에 한 장도 없으므로 그곳에 작업 폴더를 만들지 않습니다. 먼저 사진의 위치를 지정하십시오.</translation></message>
</context>
<context><name>MorvaneProfile</name>
  <message><source>new_profile</source><translation>새 단면</translation></message>
</context>
<context><name>MorvaneProject</name>
  <message><source>profile_distance</source><translation>거리</translation></message>
  <message><source>volume_name</source><translation>볼륨</translation></message>
  <message><source>new_project_name</source><translation>새 프로젝트</translation></message>
  <message><source>profile_name</source><translation>단면 %1</translation></message>
  <message><source>not_project_file</source><translation>%1은(는) 프로젝트 파일이 아닙니다: 프로젝트 파일의 이름은 .qvx로 끝납니다</translation></message>
  <message><source>project_file_missing</source><translation>프로젝트 파일 %1이(가) 없습니다</translation></message>
  <message><source>project_file_missing_save_left</source><translation>프로젝트 파일 %1이(가) 없습니다. 중단된 저장이 전체 프로젝트를 %2에 남겼습니다. 열려면 이 파일의 이름을 %1(으)로 바꾸십시오</translation></message>
  <message><source>interrupted_save_kept</source><translation>%2의 중단된 저장이 %1에 전체 프로젝트를 남겼습니다. %2에 없는 작업이 들어 있을 수 있으므로 보존됩니다. 열어서 확인하고 더 이상 필요하지 않으면 삭제하십시오</translation></message>
  <message><source>project_not_written</source><translation>프로젝트를 %1(으)로 저장할 수 없습니다: %2</translation></message>
  <message><source>project_not_read</source><translation>프로젝트 파일 %1을(를) 읽을 수 없습니다: %2</translation></message>
</context>
<context><name>MorvaneVolume</name>
  <message><source>new_volume</source><translation>새 볼륨</translation></message>
</context>
<context><name>ObjectNames</name>
  <message><source>mesh_name</source><translation>메시</translation></message>
  <message><source>orthophoto_name</source><translation>정사영상</translation></message>
  <message><source>point_cloud_name</source><translation>점군</translation></message>
  <message><source>sparse_point_cloud_name</source><translation>희소 점군</translation></message>
  <message><source>surface_model_name</source><translation>표면 모델</translation></message>
  <message><source>triangulated_mesh_name</source><translation>삼각 메시</translation></message>
</context>
<context><name>MorvaneDOF</name>
  <message><source>tile_not_compressed</source><translation>%1 × %2 픽셀의 정사영상 타일을 압축할 수 없습니다: 메모리가 부족했을 수 있습니다.</translation></message>
</context>
<context><name>DofManipulation</name>
  <message><source>cut_too_large</source><translation>정사영상 “%1”의 자른 부분이 %2 × %3 픽셀이 되어 정사영상이 담을 수 있는 양을 넘습니다: 더 작은 영역을 선택하십시오.</translation></message>
</context>
</TS>
