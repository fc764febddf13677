#pragma once

#include <QSizeF>
#include <vector>

#include "ui/SheetBlocks.h"
#include "ui/SheetContent.h"

class QPaintDevice;

// The printed sheet of one character laid out on pages whose printable area
// is area (in device's units, measured with device's fonts), one PageMarks a
// page, every mark inside the area. From the top: the name over gender,
// race, current career and initial career class; the profile table; the
// facts (age, fate and magick points, magick level, money, experience);
// then the career path, the skills, the trappings, the career exits and
// ruled lines for notes, each under its title.
//
// The body text is set in the largest size from 10 down to 8 points that
// fits the sheet on one page; a sheet that no size fits takes as few pages
// as 8 points takes, in the largest size that keeps them that few, each
// further page headed by the name. Lines are wrapped and pages broken, so no
// word is lost; a section's title never ends a page.
std::vector<PageMarks> LayOutSheet(const SheetContent& content, QSizeF area,
                                   const QPaintDevice& device);
