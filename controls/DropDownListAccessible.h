#pragma once

class DropDownList;

// Makes screen readers see every drop-down list as Qt's own combo boxes show them, and more: the
// list accepts an assistive tool's request for the focus, and its answer is the selected item of
// its list. Safe to call more than once.
void installDropDownListAccessibility();

// Offers the list's selection to assistive tools where Qt's bridge cannot ask for it itself (Qt
// 6.4, through atspi::offerSelection); nothing to do elsewhere. Called by the list's constructor.
void offerDropDownListSelection(DropDownList* list);
