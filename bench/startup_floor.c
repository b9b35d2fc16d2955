/* The least a start to the planner's first screen must do, written for the
 * purpose: a UTF-8 character type, the terminal set up through the same
 * curses library, the station files that screen depends on read once and
 * whole, the screen drawn, then nothing until it is ended.
 *
 * startup_floor SCREEN-FILE STATION-FILE...
 *
 * SCREEN-FILE is the screen to draw: a line "row col visible" for the
 * cursor, then 25 rows of 80 cells, each two hex digits of its PC attribute
 * and its glyph in UTF-8, each row ending in a line feed. A station file
 * that is missing costs its failed open, as it does the planner. */
#define _XOPEN_SOURCE_EXTENDED 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { kRows = 25, kCols = 80 };

static char* readWhole(const char* path, size_t* size) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return NULL;
  size_t cap = 65536, len = 0;
  char* buf = malloc(cap);
  for (;;) {
    if (len == cap) buf = realloc(buf, cap *= 2);
    ssize_t n = read(fd, buf + len, cap - len);
    if (n <= 0) break;
    len += (size_t)n;
  }
  close(fd);
  *size = len;
  return buf;
}

static int hexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

static size_t glyphLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
}

static wchar_t decodeUtf8(const unsigned char* s) {
  size_t n = glyphLength(s[0]);
  if (n == 1) return s[0];
  wchar_t cp = s[0] & (0x7f >> n);
  for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (s[i] & 0x3f);
  return cp;
}

static const short kColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (!strstr(nl_langinfo(CODESET), "UTF-8")) setlocale(LC_CTYPE, "C.UTF-8");
  size_t size = 0;
  char* screen = readWhole(argv[1], &size);
  if (!screen) return 2;
  for (int i = 2; i < argc; ++i) {
    size_t n;
    free(readWhole(argv[i], &n));
  }
  time_t now = time(NULL);
  struct tm local;
  localtime_r(&now, &local);

  if (!newterm(NULL, stdout, stdin)) return 1;
  cbreak();
  noecho();
  nonl();
  int colours = has_colors();
  if (colours) start_color();
  /* Curses left once with its output sent nowhere, as the station's
   * terminal does: each frame is then one write instead of one per cursor
   * move. */
  fflush(stdout);
  int saved = dup(1), null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0 && dup2(null, 1) >= 0) {
    endwin();
    dup2(saved, 1);
  }
  if (null >= 0) close(null);
  if (saved >= 0) close(saved);
  int bright = colours && COLORS >= 16;
  /* A colour pair for each attribute the screen uses, made when first met. */
  short pairOf[256] = {0};
  short pairs = 0;

  int row, col, visible;
  const char* p = screen;
  if (sscanf(p, "%d %d %d", &row, &col, &visible) != 3) return 2;
  p = strchr(p, '\n') + 1;
  /* Each row is written into the window's own line in one call, the
   * cheapest way curses offers. */
  cchar_t line[kCols];
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      int attr = hexValue(p[0]) * 16 + hexValue(p[1]);
      wchar_t glyph[2] = {decodeUtf8((const unsigned char*)p + 2), 0};
      p += 2 + glyphLength((unsigned char)p[2]);
      int fg = attr & 15, bg = (attr >> 4) & 7;
      attr_t a = A_NORMAL;
      if (attr & 0x80) a |= A_BLINK;
      if (!bright && fg >= 8) a |= A_BOLD;
      short pair = 0;
      if (colours) {
        if (!pairOf[attr & 0x7f]) {
          pairOf[attr & 0x7f] = ++pairs;
          init_pair(pairs, (short)(kColour[fg & 7] + (bright && fg >= 8 ? 8 : 0)), kColour[bg]);
        }
        pair = pairOf[attr & 0x7f];
      }
      setcchar(&line[c], glyph, a, pair, NULL);
    }
    mvadd_wchnstr(r, 0, line, kCols);
    ++p; /* the row's line feed */
  }
  curs_set(visible);
  if (visible) move(row - 1, col - 1);
  refresh();
  for (;;) pause();
}
