// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Both windows of the program as start-up leaves them, with the converter window shown
// and exposed; destroyed again at the end of the scope.
class BenchWindows
{
public:
    BenchWindows();
    ~BenchWindows();
    BenchWindows(const BenchWindows &) = delete;
    BenchWindows &operator=(const BenchWindows &) = delete;

    bool exposed() const { return m_exposed; }

private:
    bool m_exposed = false;
};
