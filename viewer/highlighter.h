// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/text/richedit.h"

#include <QString>

#include <array>

// The words of the listing's language that are set in bold, in the order they
// are coloured.
extern const std::array<QString, 24> ListingKeywords;

// The listing's explanatory comment lines, without their indentation.
extern const std::array<QString, 3> ListingCommentLines;

constexpr TColor ListingTextColor = 0x000040;
constexpr TColor ListingKeywordColor = 0x000044;
constexpr TColor ListingCommentColor = 0xA04000;

// Formats every occurrence of Word from StartPos on, at most MaxCount matches
// (below 0: all), and returns how many were formatted. With WholeWordSelect
// the formatting covers the word around the match and the blanks after it.
int FormatOccurrences(TRichEdit *Editor, const QString &Word, int StartPos, TColor Color,
                      TFontStyles Style, TSearchTypes Options, int MaxCount, bool WholeWordSelect);

// Colours the whole text: dark red, keywords bold, the comment lines blue.
void HighlightListing(TRichEdit *Editor);
