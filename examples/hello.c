/*
 * Loads the language files, translates one sentence into German and prints it unit by unit in the
 * user's locale.
 */
#include <locale.h>
#include <trandel.h>
#include <wchar.h>

int main(void) {
  setlocale(LC_ALL, "");
  if (td_init(u"languages", u"*.xml", 0) != 1) return 1;

  const td_char* text = td_translateCompound(u"de", u"SAY_HELLO, THE_WORLD!\n", 0);
  while (*text) putwchar(*text++);
  return 0;
}
