<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context><name>AutomaticLineDetection</name>
  <message><source>calculating_optimal_threshold</source><translation>Calculating optimal threshold</translation></message>
  <message><source>title</source><translation>Automatic line detection</translation></message>
</context>
<context><name>Boundary</name>
  <message><source>degenerate_polygon</source><translation>The polygon encloses no area</translation></message>
</context>
<context><name>MorContourLinesCalculation</name>
  <message><source>invalid_equidistance</source><translation>The equidistance is negative, too small or not a number</translation></message>
  <message><source>no_contour_levels</source><translation>No height of the surface is a multiple of the equidistance of %1 m: there is no contour line</translation></message>
</context>
<context><name>MorVolumeCalculation</name>
  <message><source>generated</source><translation>generated</translation></message>
  <message><source>outline_outside_surfaces</source><translation>The outline “%1” lies outside the area that both surfaces cover: it holds no volume</translation></message>
</context>
<context><name>ProfileCalculation</name>
  <message><source>calculating_longitudinal_profile</source><translation>Calculating longitudinal profile</translation></message>
  <message><source>calculating_transverse_profile</source><translation>Calculating transverse profile</translation></message>
  <message><source>invalid_line</source><translation>The definition line has an invalid point</translation></message>
  <message><source>invalid_spacing</source><translation>A distance of the profile is negative, too small or not a number</translation></message>
</context>
</TS>
