#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "common/core/Language.h"

namespace assetgen {

// Registers DejaVu Sans and DejaVu Sans Bold from their files, so the pages do not depend on
// which fonts the system would pick. False when a file is missing.
bool LoadPageFonts();

// The end of a translated picture's file name before its extension: "" for Serbian in Latin
// script (the programs' own pictures), "_sr_Cyrl" and "_en" for the others, as the programs'
// resources name them ("instructions_en.png").
QString LanguageSuffix(cutsim::Language language);

// The words of an instruction page: its title and its paragraphs.
struct PageText {
    QString Title;
    QStringList Paragraphs;
};

// The simulators whose instruction pages the generator draws.
enum class Simulator { Drill, Mill };

// The instruction page's words in one language. The Serbian Cyrillic page is the Latin one
// written in Cyrillic; the English page says the same in the terms of machining.
PageText InstructionsText(Simulator simulator, cutsim::Language language);

// The size of the body text, px, at which the page's text fits its page: the largest of the
// sizes tried, or the smallest when even that one runs past the bottom margin.
int InstructionsTextPixels(Simulator simulator, cutsim::Language language);

// The instruction page of a simulator in one language, drawn from one layout: the drilling
// simulator's page is 404 × 391 px, the face-milling simulator's 378 × 447 px.
QImage DrawInstructions(Simulator simulator, cutsim::Language language);

// The caption of the face mill picture: a title and a line below it.
PageText FaceMillCaption(cutsim::Language language);

// A face mill in its conical holder standing on a workpiece whose width is marked b,
// 324 × 374 px, captioned in one language; the help window shows its left 273 columns.
QImage DrawFaceMillPicture(cutsim::Language language);

}  // namespace assetgen
