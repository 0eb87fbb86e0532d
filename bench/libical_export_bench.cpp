// The peer of `kzhost agenda export`: libical parses the first file and writes it to the second.

#include <libical/ical.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::FILE* const input = std::fopen(argv[1], "rb");
  std::FILE* const output = std::fopen(argv[2], "wb");
  if (!input || !output) return 1;

  icalparser* const parser = icalparser_new();
  icalparser_set_gen_data(parser, input);
  icalcomponent* const calendar = icalparser_parse(parser, [](char* line, size_t size, void* file) {
    return std::fgets(line, static_cast<int>(size), static_cast<std::FILE*>(file));
  });
  if (!calendar) return 1;
  // Nothing is freed, which can only flatter the peer.
  return std::fputs(icalcomponent_as_ical_string_r(calendar), output) < 0 || std::fclose(output) != 0;
}
