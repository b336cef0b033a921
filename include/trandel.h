/* trandel: translated texts from a directory of XML language files.
 *
 * Conventions
 *
 * Texts end with a zero unit. They are UTF-16 in the libraries trandel32 and trandel64, and UTF-8
 * in trandel32-utf8 and trandel64-utf8; for those, define TRANDEL_UTF8 before including this file.
 * Language codes and keys are compared exactly, letter case included.
 *
 * An argument belongs to the host and is read only during the call. It may be an earlier result.
 * A null argument is the empty text.
 *
 * A result belongs to the library and is never null. Copy it; never free it or write to it. None
 * outlives the library, and none may be read while the process exits, as from a static destructor.
 * In the UTF-16 interface a result belongs to the thread that asked, whichever fiber it ran, and
 * goes when that thread ends (or at the unloading, in a process with no thread-local slot left).
 *
 * Any thread may call, but calls must not overlap: not with each other, and not with the unloading
 * of the library or the exit of the process. The library takes no lock. A thread may end at any
 * moment.
 *
 * Unloading releases all memory, with one exception in the UTF-16 interface: on Linux and macOS,
 * each other thread that has called and is still alive leaves the block of its last result behind.
 * On Windows a thread_local destructor may run after its thread's result has gone; it can still
 * call, but that result then stays until the unloading.
 */
#ifndef TRANDEL_H
#define TRANDEL_H

#include <stddef.h>
#include <stdint.h>

#if defined(TRANDEL_UTF8)
typedef char td_char;
#elif defined(_WIN32)
typedef wchar_t td_char;
#elif defined(__cplusplus)
typedef char16_t td_char;
#else
typedef uint_least16_t td_char; /* the unit of C11's u"..." */
#endif

#if defined(__i386__)
#define TRANDEL_CALL __attribute__((stdcall))
#elif defined(_M_IX86)
#define TRANDEL_CALL __stdcall
#else
#define TRANDEL_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Loads language files from `directory`, one for each language code.
 *
 * A file is named like "app-003_de.xml" (version 3, code "de") and holds entries like
 * <s n="KEY">text</s> directly under its root element. `pattern` is a wildcard for the names to
 * consider, such as "*.xml"; the empty pattern admits all. A `version` of 0 picks the newest file
 * of each language, any other value the files of exactly that version.
 *
 * A later call adds to what is loaded, and reads again the files that earlier calls picked.
 *
 * Returns 1 when the files are loaded (there may have been none),
 *         2 when `directory` names no directory,
 *         3 when a file is not well-formed XML or memory ran out; what was stored by then stays.
 * The functions below see no language until a call has returned 1.
 */
intptr_t TRANDEL_CALL td_init(const td_char* directory, const td_char* pattern, intptr_t version);

/* Returns 1 when the language `code` is loaded, else 0. */
intptr_t TRANDEL_CALL td_isLanguageAvailable(const td_char* code);

/* Returns the text of `key` in the language `code`, in lower case when `lower` is not 0.
 *
 * The result is empty when the language lacks the key or memory ran out. With `lower` set, a
 * missing key is also added with the empty text, so td_translateCompound removes it from then on.
 *
 * UTF-8:  "NOINIT" until td_init has returned 1, "NOCODE" for a language that is not loaded.
 *         The result is valid until the next call of td_translate, from any thread.
 * UTF-16: the empty text in both cases.
 *         The result is valid until the calling thread calls any of the four functions again.
 */
const td_char* TRANDEL_CALL td_translate(const td_char* code, const td_char* key, intptr_t lower);

/* Returns `text` with the keys in it replaced by their texts in the language `code`.
 *
 * A key is found where `text` matches [A-Z]+(_[A-Z]+)+. The keys take their turns from left to
 * right, and each is replaced everywhere in the text as the earlier ones have left it.
 *
 * The text comes back unchanged when the language is not loaded or memory ran out, and empty when
 * there is no memory even for that.
 *
 * UTF-8:  the inserted texts are in lower case when `lower` is not 0.
 *         The result is valid until the next call of td_translateCompound, from any thread.
 * UTF-16: the inserted texts are in lower case only when `lower` is 1.
 *         The result is valid until the calling thread calls any of the four functions again.
 */
const td_char* TRANDEL_CALL td_translateCompound(const td_char* code, const td_char* text,
                                                 intptr_t lower);

#ifdef __cplusplus
}
#endif

#endif /* TRANDEL_H */
