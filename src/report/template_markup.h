#pragma once

#include <QString>

namespace qv {

// The rich-text engine reads a template's HTML but writes back only what it can format: the page
// meta element, the band attributes (`data-band`, `data-set`, `data-group`) and the named elements
// (`id`, `data-visible`) would be lost by an edit in a rich-text view. These two steps carry them
// across: each marked element gets a marker the engine keeps (a named anchor on a zero-width space at
// the start of its content), and the engine's HTML gets the attributes back on the element that
// holds the marker.
//
// Table rows, cells, tables, paragraphs, headings and list items get their attributes back on the
// same element; a picture on the next picture; any other element (a span, a division) keeps its
// attributes on a span around the same text, or a division around the same paragraphs. A marker the
// person deleted together with its text takes its attributes with it.

// The template's HTML as the rich-text view should read it: the page meta element taken out and
// the markers in place of the attributes.
QString ToRichTextHtml(const QString& templateHtml);

// The rich-text engine's HTML turned back into a template: markers replaced by their attributes and
// the page meta element (`pageSettings`, the element's text or empty) put in front.
QString FromRichTextHtml(const QString& richTextHtml, const QString& pageSettings);

}  // namespace qv
