/*
 * Defines the one settings record that panel and clock code share.
 */
#include "settings/settings.h"

SettingsRecord Settings;
