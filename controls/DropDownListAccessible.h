#pragma once

// Makes screen readers see every drop-down list as Qt's own combo boxes show them, and more: the
// list accepts an assistive tool's request for the focus, and its answer is the selected item of
// its list (see atspi::offerSelection). Safe to call more than once.
void installDropDownListAccessibility();
