// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The resources are linked into this library as object files; this translation
// unit only gives the static library something to hold.
namespace bitrava {
int resourceLibraryAnchor = 0;
}
