/*
 * Holds the start-up choices and enters their field texts in order.
 */
#include "settings/start_options.h"

#include "settings/field_handlers.h"

StartOptions StartUp;

void EnterStartFields() {
  for (const StartField& start : StartUp.fields) EnterFieldText(start.field, start.text);
}
