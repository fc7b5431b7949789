<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ko">
<context><name>MorReconstruction</name>
  <message><source>running_feature_extraction</source><translation>특징점 추출 실행 중</translation></message>
  <message><source>selecting_pairs</source><translation>특징점 매칭용 이미지 쌍 선택 중</translation></message>
  <message><source>running_image_matching</source><translation>이미지 매칭 실행 중</translation></message>
  <message><source>running_bundle_adjustment</source><translation>번들 조정 실행 중</translation></message>
  <message><source>running_telemetry_orientation</source><translation>텔레메트리 표정 실행 중</translation></message>
  <message><source>bundle_adjustment_finished_successfully</source><translation>번들 조정이 완료되었습니다</translation></message>
  <message><source>need_more_images</source><translation>재구성에 더 많은 이미지가 필요합니다</translation></message>
  <message><source>no_overlapping_images</source><translation>매칭되는 이미지 쌍이 없습니다. 이미지는 읽을 수 있고 서로 중복되어야 합니다.</translation></message>
  <message><source>failed_writing_features</source><translation>특징점을 %1에 쓰지 못했습니다: %2</translation></message>
  <message><source>sfm_global_failed</source><translation>전역 모드에서 이미지를 배치할 수 없습니다. 매칭으로 하나의 일관된 블록에 연결된 이미지가 너무 적습니다. 더 많이 겹치는 이미지를 추가하거나 증분 모드를 선택하십시오.</translation></message>
  <message><source>sfm_growing_failed</source><translation>전역 모드에서 배치한 이미지를 장면으로 완성할 수 없습니다. 충분한 수의 이미지에서 보이는 점이 너무 적습니다. 더 많이 겹치는 이미지를 추가하거나 증분 모드를 선택하십시오.</translation></message>
  <message><source>sfm_incremental_failed</source><translation>증분 모드에서 이미지의 방향을 정할 수 없습니다. 시작하기에 적합한 이미지 쌍이 없거나 나머지 이미지를 연결하는 매칭이 너무 적습니다. 더 많이 겹치는 이미지를 추가하십시오.</translation></message>
  <message><source>photographs_not_oriented</source><translation>번들 조정이 완료되었습니다: 사진 %2장 중 %1장 표정됨. 표정되지 않음: %3</translation></message>
</context>
<context><name>MorOrientation</name>
  <message><source>too_few_gcps</source><translation>이미지에 있는 지상기준점이 너무 적거나 한 직선 위에 있습니다.</translation></message>
  <message><source>contradictory_gcps</source><translation>지상기준점이 이미지와 모순됩니다. 좌표와 표시 위치를 확인하십시오.</translation></message>
  <message><source>gcp_adjustment_failed</source><translation>지상기준점에 대한 조정에서 해를 찾지 못했습니다.</translation></message>
  <message><source>adjusting_to_gcps</source><translation>지상 기준점에 맞춰 장면 조정 중</translation></message>
  <message><source>contradicting_gcp</source><translation>%1 (%2)</translation></message>
  <message><source>whole_without_gcp</source><translation>조정이 그 점들에 맞추려고 블록을 찢습니다. %1(임시 맞춤에서의 거리)을 빼면 블록이 온전합니다. 검증점으로 바꾸거나 좌표와 표시 위치를 확인하십시오.</translation></message>
  <message><source>torn_without_each</source><translation>조정이 그 점들에 맞추려고 블록을 찢으며, 가장 세게 당기는 %1 중 어느 하나를 빼도 블록이 온전해지지 않습니다: 둘 이상이 틀렸거나 정확도가 너무 엄격할 수 있습니다. 좌표, 정확도와 표시 위치를 확인하십시오.</translation></message>
  <message><source>gross_gcps</source><translation>다음 점은 그 점들의 영향을 받지 않는 맞춤으로부터의 거리로 볼 때 다른 점들에서 크게 벗어납니다: %1. 검증점으로 바꾸거나 좌표와 표시를 확인하십시오.</translation></message>
  <message><source>gcps_beyond_accuracy</source><translation>조정된 장면에서 정확도보다 멀리 떨어진 지상 기준점: %1.</translation></message>
  <message><source>validation_beyond_accuracy</source><translation>조정된 장면에서 정확도보다 멀리 떨어진 검증점: %1.</translation></message>
  <message><source>gcp_residual_accuracy</source><translation>%1 (%2, 정확도 %3)</translation></message>
  <message><source>focal_length_moved</source><translation>초점 거리가 사진 태그의 %1 px에서 %2 px로 바뀌었습니다(%3).</translation></message>
  <message><source>gross_marks_left_out</source><translation>점에서 멀리 떨어져 있어 조정에서 제외된 마크: %1. 마크 목록에서 수정하거나 삭제하십시오.</translation></message>
  <message><source>gross_mark</source><translation>%2의 %1, %3 px 떨어짐</translation></message>
  <message><source>gross_mark_on_other</source><translation>%2의 %1, %3 px 떨어짐, %5의 마크에서 %4 px</translation></message>
  <message><source>swapped_gcps</source><translation>두 점이 자신의 마크보다 서로의 마크에 훨씬 잘 맞아, 목록에서 좌표가 바뀐 것 같습니다: %1 및 %2 (임시 맞춤으로부터의 거리). 이름과 좌표를 확인하십시오.</translation></message>
  <message><source>block_turned_over</source><translation>이 지상 기준점은 블록을 뒤집습니다: 카메라가 촬영한 지면 아래에서 위를 보게 됩니다. 목록의 축 순서(동, 북, 높이; 일부 수신기는 북을 먼저 씁니다)를 확인하고 다시 가져오십시오.</translation></message>
  <message><source>gross_mark_outside</source><translation>%2의 %1, 점이 사진 밖에 떨어지는 위치에서 %3 px</translation></message>
  <message><source>gross_mark_outside_on_other</source><translation>%2의 %1, 점이 사진 밖에 떨어지는 위치에서 %3 px, %5의 마크에서 %4 px</translation></message>
  <message><source>gross_mark_behind</source><translation>%2의 %1, 카메라 뒤에 점이 있음</translation></message>
  <message><source>gross_mark_behind_on_other</source><translation>%2의 %1, 카메라 뒤에 점이 있음, %4의 마크에서 %3 px</translation></message>
  <message><source>mark_residual_outside_photograph</source><translation>%1, 사진 밖</translation></message>
  <message><source>mark_residual_behind_camera</source><translation>카메라 뒤의 점</translation></message>
  <message><source>mark_residual_one_photograph</source><translation>한 사진에만 표시된 점</translation></message>
  <message><source>mark_residual_not_located</source><translation>위치를 찾지 못한 점</translation></message>
  <message><source>mark_not_used</source><translation>%1 (사용 안 함)</translation></message>
  <message><source>mark_switched_off_too_few</source><translation>꺼짐, 이 점에 사용 중인 마크가 두 개 미만임</translation></message>
  <message><source>one_mark_point</source><translation>%1 (%2)</translation></message>
  <message><source>one_mark_points</source><translation>한 사진에만 표시되어 사용하려면 두 사진에 마크가 필요한 점: %1. 두 번째 사진에 표시하십시오.</translation></message>
</context>
</TS>
