// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' texts in the user's language: the program's Qt catalogue for
// the language of LC_MESSAGES (or LANGUAGE), and the gettext catalogues of
// the texts the calculation and the plan give.
#pragma once

class QCoreApplication;

// Installs the catalogue for the user's language, when there is one. Under
// the C locale none is looked for, so every text stays as written.
void LoadWindowTranslations(QCoreApplication& app);
