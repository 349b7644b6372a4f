#pragma once

// Makes screen readers see every hyperlink label as a link named by its address, which they
// can press. Safe to call more than once.
void installURLLabelAccessibility();
