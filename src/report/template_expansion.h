#pragma once

#include "report/report_data.h"
#include "report/report_template.h"

namespace qv {

// The template turned into the plain HTML the rich-text engine lays out: the page meta element taken
// out, hidden elements removed, each band repeated once per record of its data set (group header and
// footer rows where the value of the group field changes), and every expression replaced by its text.
//
// Expressions: "[Name]" is a variable, "[Set."field"]" a field of a data set (the band's current
// record inside a band, the first record elsewhere), "[[" a literal bracket. An unknown name gives an
// empty text. Values are inserted as text: markup in a value is shown, never read, and a line break in
// a value breaks the line.
QString ExpandTemplate(const ReportTemplate& report, const ReportData& data);

}  // namespace qv
