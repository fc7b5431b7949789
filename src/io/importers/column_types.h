/// The column types that the importers of points share, written once. Each importer's enumeration spells them out
/// in this order, after its own leading types, and settings and scripts hold the numbers that result: a new type goes
/// at the end of an enumeration, never into these lists.
#pragma once

/// The three families of a position: geographic, plain Cartesian, and grid coordinates with their elevation.
#define TOLLVIK_POSITION_COLUMN_TYPES LAT, LON, ALT, X, Y, Z, EASTING, NORTHING, SOUTHING, WESTING, ELEVATION

/// Channels from 0 to 255.
#define TOLLVIK_COLOR_COLUMN_TYPES RED, GREEN, BLUE
