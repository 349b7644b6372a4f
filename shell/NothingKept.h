#pragma once

// Makes sure nothing of the run is kept after it. Pulsora keeps no settings, but Qt's file
// dialog saves its folder history, last folder and view through QSettings when it closes, in
// ~/.config/QtProject.conf, and a desktop's own file dialog keeps a history and recent files.
// From here on QSettings reads and writes no file, and the dialogs are Qt's own. Called once,
// when the application object is made, before any window.
void keepNothingOfTheRun();
