/* A host that uses all four functions, in either interface. Run it in this folder. */
#include <stdio.h>
#include <trandel.h>

#ifdef TRANDEL_UTF8
#define TEXT(literal) u8##literal

static void print(const td_char* text) { fputs(text, stdout); }

#else
#define TEXT(literal) u##literal

/* Writes UTF-16 as UTF-8. */
static void print(const td_char* text) {
  /* Indexed by the number of bytes that follow the first. */
  static const int leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  while (*text) {
    int value = *text++;
    /* Joins a surrogate pair: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600. The
       test of *text keeps a high surrogate at the very end from skipping the closing zero. */
    if ((value & 0xFC00) == 0xD800 && *text) {
      value = 0x10000 + ((value & 0x3FF) << 10 | (*text++ & 0x3FF));
    }
    /* For 0xE4 one byte follows: 0xC0 | 3 gives 0xC3, then 0x80 | 0x24 gives 0xA4. */
    int following = (value >= 0x80) + (value >= 0x800) + (value >= 0x10000);
    putchar(leadBits[following] | value >> 6 * following);
    while (following-- > 0) putchar(0x80 | (value >> 6 * following & 0x3F));
  }
}
#endif

static void show(const char* label, const td_char* text) {
  printf("  %-10s", label);
  print(text);
  putchar('\n');
}

int main(void) {
  const intptr_t result = td_init(TEXT("languages"), TEXT("*.xml"), 0);
  if (result != 1) {
    fprintf(stderr, "td_init gave %d\n", (int)result);
    return 1;
  }

  const td_char* const codes[] = {TEXT("en"), TEXT("de"), TEXT("ja"), TEXT("fr")};
  for (size_t index = 0; index < sizeof codes / sizeof *codes; ++index) {
    const td_char* code = codes[index];
    print(code);
    if (!td_isLanguageAvailable(code)) {
      puts(" is not available");
      continue;
    }
    puts(" is available");
    /* Each result is printed before the next call, which may end its validity. */
    show("key", td_translate(code, TEXT("THE_WORLD"), 0));
    show("lowered", td_translate(code, TEXT("THE_WORLD"), 1));
    show("compound", td_translateCompound(code, TEXT("SAY_HELLO, THE_WORLD!"), 0));
  }
  return 0;
}
