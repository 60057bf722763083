// Small services of the platform that the foundation calls directly.
#pragma once

// Sounds the system's default beep.
void SoundBeep();

// The system's internationalisation name in a static buffer, or null when it
// is empty. HUX_LANG wins when it is set and not empty.
const char* GetSystemLanguageName();
