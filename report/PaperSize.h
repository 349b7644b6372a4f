#pragma once

#include <QLocale>
#include <QPageSize>

// The paper of a locale's territory: Letter where it is the usual paper, A4 everywhere else.
QPageSize::PageSizeId paperSizeFor(const QLocale& locale);

// The locale that names the user's paper: LC_ALL, else LC_PAPER, else LANG, as the C library
// reads them; the system locale when none is set.
QLocale paperLocale();
