#pragma once

#include "forms/FormRefs.h"

class Application;

// Creates the program's seven windows, the questionnaire first, and sets their references.
// The application object owns them; the references stay valid for as long as it lives.
void createWindowSet(Application& app, FormRefs& forms);
