// The page's side of the web host, written in JavaScript (page_bridge.js): what C++
// asks of the browser. page_wait sleeps: the program's stack is put aside and the
// browser gets its turn until the deadline or, when wanted, the next key.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Sleeps until deadline (milliseconds on performance.now()'s clock; below 0: no
// deadline), or until a key arrives when stopOnKey.
void page_wait(double deadline, int stopOnKey);
double page_now();
// The 640 x 480 RGBA picture at rgba; only the box (x, y, w, h) changed. border is the
// border colour as 0xRRGGBB.
void page_show_frame(const std::uint8_t* rgba, int x, int y, int w, int h, int border);
void page_enter_graphics();
// Text mode 3: the blank 80 x 25 screen the program leaves behind.
void page_enter_text();
void page_program_ended(int exitCode);
// Starts a square wave; it stops by itself after milliseconds.
void page_tone(int hertz, int milliseconds);
// Today's local date: year, month (1..12), day, weekday (0 = Sunday).
void page_today(int* date);
// The names of the results files saved in this browser, one per line, from malloc.
char* page_saved_names();
// Hands the file to the browser as a download and records its name; 0 when done.
int page_save_download(const char* name, const std::uint8_t* data, std::size_t size);
void page_toggle_fullscreen();
}
