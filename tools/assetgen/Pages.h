#pragma once

#include <QImage>

namespace assetgen {

// Registers DejaVu Sans and DejaVu Sans Bold from their files, so the pages do not depend on
// which fonts the system would pick. False when a file is missing.
bool LoadPageFonts();

// The instruction page of the drilling simulator, 404 × 391 px.
QImage DrawDrillInstructions();
// The instruction page of the face-milling simulator, 378 × 447 px.
QImage DrawMillInstructions();
// A face mill in its conical holder standing on a workpiece whose width is marked b,
// 324 × 374 px; the help window shows its left 273 columns.
QImage DrawFaceMillPicture();

}  // namespace assetgen
