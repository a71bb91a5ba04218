#include "engine/render/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/render/cairo_pen.h"

namespace velkaro {

struct Font {
  PangoFont* font;
};

namespace {

// Texts shaped since the cache last turned over; it keeps twice as many at most.
constexpr size_t kMostRememberedTexts = 1000;
constexpr std::string_view kNoBreakSpace = "\u00A0";

// A text without its tags, and what they said about each byte.
struct MarkedText {
  struct Span {
    size_t end;
    std::optional<Color> color;
    float size;
    bool bold = false;
  };

  std::string text;
  std::vector<Span> spans;

  const Span& SpanAt(size_t index) const {
    const auto span = std::ranges::upper_bound(spans, index, {}, &Span::end);
    return span == spans.end() ? spans.back() : *span;
  }
};

class TagReader {
 public:
  explicit TagReader(const TextStyle& style) : _capitals(style.capitals), _sizes{style.size} {}

  MarkedText Read(std::string_view rich) {
    size_t plainFrom = 0;
    for (size_t open = rich.find('<'); open != std::string_view::npos; open = rich.find('<', open + 1)) {
      const size_t close = rich.find('>', open);
      if (close == std::string_view::npos) break;
      const std::string_view tag = rich.substr(open + 1, close - open - 1);
      if (!IsTag(tag)) continue;
      Append(rich.substr(plainFrom, open - plainFrom));
      Obey(tag);
      plainFrom = close + 1;
    }
    Append(rich.substr(plainFrom));
    return std::move(_marked);
  }

 private:
  static bool IsTag(std::string_view tag) {
    return tag.find('<') == std::string_view::npos &&
           (tag.starts_with("color=") || tag.starts_with("size=") || tag == "/color" || tag == "/size" ||
            tag == "b" || tag == "/b");
  }

  void Obey(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      _bold = tag == "b" ? _bold + 1 : std::max(_bold - 1, 0);
      return;
    }
    const std::string value = ReplaceAll(tag.substr(tag.find('=') + 1), "\"", "");
    if (tag.starts_with("color")) {
      const auto color = Color::TryParse(value);
      _colors.push_back(color ? color : _colors.back());
    } else if (tag.starts_with("size")) {
      const float number = TryParseFloat(ReplaceAll(value, "%", "")).value_or(0);
      const float size = value.ends_with('%') ? _sizes.front() * number / 100 : number;
      _sizes.push_back(size >= 1 && size <= 1000 ? size : _sizes.back());
    } else if (tag == "/color" && _colors.size() > 1) {
      _colors.pop_back();
    } else if (tag == "/size" && _sizes.size() > 1) {
      _sizes.pop_back();
    }
  }

  void Append(std::string_view plain) {
    char* valid = g_utf8_make_valid(plain.empty() ? "" : plain.data(), static_cast<gssize>(plain.size()));
    char* shown = _capitals ? g_utf8_strup(valid, -1) : g_strdup(valid);
    _marked.text += shown;
    g_free(shown);
    g_free(valid);
    _marked.spans.push_back({_marked.text.size(), _colors.back(), _sizes.back(), _bold > 0});
  }

  bool _capitals;
  std::vector<std::optional<Color>> _colors{std::nullopt};
  std::vector<float> _sizes;
  int _bold = 0;
  MarkedText _marked;
};

// A stretch of text, in bytes, that no line break may divide.
struct Unbroken {
  size_t begin;
  size_t end;
  // A word, as against a phrase: if it has to break after all, it counts as a broken word.
  bool isWord = true;
};

bool IsKatakana(gunichar c) {
  // The middle dot (U+30FB) separates words, so a line may break at it.
  return (c >= 0x30A1 && c <= 0x30FE && c != 0x30FB) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

// Japanese writes a loanword in katakana with no space around it, so it is a word of its own.
std::vector<Unbroken> KatakanaWords(const std::string& text) {
  std::vector<Unbroken> words;
  const char* const start = text.c_str();
  std::optional<size_t> wordBegin;
  size_t letters = 0;
  for (const char* at = start;; at = g_utf8_next_char(at)) {
    const auto offset = static_cast<size_t>(at - start);
    const bool inWord = *at && IsKatakana(g_utf8_get_char(at));
    if (inWord) {
      if (!wordBegin) {
        wordBegin = offset;
        letters = 0;
      }
      ++letters;
    } else if (wordBegin) {
      if (letters > 1) words.push_back({*wordBegin, offset});
      wordBegin.reset();
    }
    if (!*at) break;
  }
  return words;
}

bool IsLatinTokenByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.'; }

// A number behind a dot, such as the level in "Lv.22" or a version "v0.1.0", is read with what stands before
// it; the line breaker would part them at the dot.
std::vector<Unbroken> DottedNumbers(const std::string& text) {
  std::vector<Unbroken> tokens;
  size_t begin = 0;
  bool dottedNumber = false;
  for (size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && IsLatinTokenByte(text[at])) {
      if (at > begin && text[at - 1] == '.' && std::isdigit(static_cast<unsigned char>(text[at])))
        dottedNumber = true;
      continue;
    }
    if (dottedNumber) tokens.push_back({begin, at, false});
    begin = at + 1;
    dottedNumber = false;
  }
  return tokens;
}

// A coloured or bold stretch of more than one character names a thing, such as "main house", so it stays on
// one line.
std::vector<Unbroken> MarkedPhrases(const MarkedText& marked) {
  std::vector<Unbroken> phrases;
  size_t begin = 0;
  std::optional<size_t> phraseBegin;
  for (const MarkedText::Span& span : marked.spans) {
    const bool stands = span.color || span.bold;
    if (stands && !phraseBegin) phraseBegin = begin;
    if (!stands && phraseBegin) {
      phrases.push_back({*phraseBegin, begin, false});
      phraseBegin.reset();
    }
    begin = span.end;
  }
  if (phraseBegin) phrases.push_back({*phraseBegin, begin, false});
  std::erase_if(phrases, [&](const Unbroken& phrase) {
    return g_utf8_strlen(marked.text.c_str() + phrase.begin, static_cast<gssize>(phrase.end - phrase.begin)) <
           2;
  });
  return phrases;
}

// A short quotation in Chinese or Japanese, such as “物资回收顾问”, names a thing too, so it stays on one
// line.
std::vector<Unbroken> QuotedTerms(const std::string& text) {
  constexpr long kLongestTerm = 8;
  std::vector<Unbroken> terms;
  const char* const start = text.c_str();
  for (const char* open = start; *open; open = g_utf8_next_char(open)) {
    const gunichar mark = g_utf8_get_char(open);
    const gunichar close = mark == 0x201C ? 0x201D : mark == 0x300C ? 0x300D : mark == 0x300E ? 0x300F : 0;
    const char* inside = g_utf8_next_char(open);
    if (!close || !*inside || !g_unichar_iswide(g_utf8_get_char(inside))) continue;
    const char* end = g_utf8_strchr(inside, -1, close);
    if (!end || g_utf8_strlen(inside, end - inside) > kLongestTerm) continue;
    end = g_utf8_next_char(end);
    terms.push_back({static_cast<size_t>(open - start), static_cast<size_t>(end - start), false});
    open = g_utf8_prev_char(end);
  }
  return terms;
}

// In Chinese a number and the character after it, such as 3晚 or 25%的, are read as one: 3 nights.
std::vector<Unbroken> NumbersWithUnits(const std::string& text, bool chinese) {
  const auto isNumeral = [](gunichar c) { return c < 0x80 && g_ascii_isdigit(static_cast<char>(c)); };
  std::vector<Unbroken> numbers;
  const char* const start = text.c_str();
  for (const char* at = start; *at;) {
    if (!isNumeral(g_utf8_get_char(at))) {
      at = g_utf8_next_char(at);
      continue;
    }
    const char* begin = at;
    while (*at && (isNumeral(g_utf8_get_char(at)) || *at == '.' || *at == '%')) at = g_utf8_next_char(at);
    const gunichar unit = *at ? g_utf8_get_char(at) : 0;
    if (chinese && unit && g_unichar_get_script(unit) == G_UNICODE_SCRIPT_HAN) {
      at = g_utf8_next_char(at);
      numbers.push_back({static_cast<size_t>(begin - start), static_cast<size_t>(at - start), false});
    }
  }
  return numbers;
}

// The line breaking rules keep an opening quotation mark to the character before it, which in Chinese splits
// a word such as 叫一声 before “物资回收顾问”: a zero-width space there lets the line break in front of the
// mark.
std::string WithBreaksBeforeQuotations(std::string_view text) {
  constexpr std::string_view kOpeningQuote = "\u201C";
  std::string out;
  gunichar previous = 0;
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
    const char* next = g_utf8_next_char(at);
    if (std::string_view(at, next) == kOpeningQuote && g_unichar_iswide(previous)) out += "\u200B";
    out.append(at, next);
    previous = g_utf8_get_char(at);
  }
  return out;
}

bool IsTrailingMark(gunichar c) {
  switch (g_unichar_type(c)) {
    case G_UNICODE_CLOSE_PUNCTUATION:
    case G_UNICODE_FINAL_PUNCTUATION:
    case G_UNICODE_OTHER_PUNCTUATION:
    case G_UNICODE_DASH_PUNCTUATION:
    case G_UNICODE_SPACE_SEPARATOR: return true;
    default: return false;
  }
}

// When a wrapped text would end on a line of a single wide character (and its marks), the stretch
// from the character before it to the end, so that the line above hands one down.
std::optional<Unbroken> LoneLastCharacter(const std::string& text, size_t lastLineStart) {
  if (lastLineStart == 0 || text[lastLineStart - 1] == '\n') return std::nullopt;
  const char* const start = text.c_str();
  const char* end = start + text.size();
  while (end > start + lastLineStart) {
    const char* previous = g_utf8_prev_char(end);
    if (!IsTrailingMark(g_utf8_get_char(previous))) break;
    end = previous;
  }
  const char* lineStart = start + lastLineStart;
  if (end == lineStart || g_utf8_next_char(lineStart) != end || !g_unichar_iswide(g_utf8_get_char(lineStart)))
    return std::nullopt;
  return Unbroken{static_cast<size_t>(g_utf8_prev_char(lineStart) - start), text.size(), false};
}

float Pixels(int pangoUnits) { return static_cast<float>(pangoUnits) / PANGO_SCALE; }
int PangoUnits(float pixels) { return RoundToInt(pixels * PANGO_SCALE); }

// Finding the fonts is slow and nothing about it changes, so it is done once for the process.
class Shaper {
 public:
  static Shaper& Instance() {
    static auto* const shaper = new Shaper;
    return *shaper;
  }

  TextBlock Shape(const MarkedText& marked, const TextStyle& style, float width,
                  const std::string& language) {
    std::vector<Unbroken> unbroken;
    if (width > 0) {
      unbroken = KatakanaWords(marked.text);
      std::ranges::move(MarkedPhrases(marked), std::back_inserter(unbroken));
      std::ranges::move(DottedNumbers(marked.text), std::back_inserter(unbroken));
      std::ranges::move(QuotedTerms(marked.text), std::back_inserter(unbroken));
      std::ranges::move(NumbersWithUnits(marked.text, language.starts_with("zh")),
                        std::back_inserter(unbroken));
    }
    Prepare(marked, style, width, language, unbroken);
    _brokenWords = StretchesWiderThan(width, unbroken);
    if (!_brokenWords.empty()) Prepare(marked, style, width, language, unbroken);
    std::erase_if(_brokenWords, [](const Unbroken& stretch) { return !stretch.isWord; });
    if (const int lines = pango_layout_get_line_count(_layout); lines > 1) {
      const PangoLayoutLine* last = pango_layout_get_line_readonly(_layout, lines - 1);
      if (const auto tail = LoneLastCharacter(marked.text, static_cast<size_t>(last->start_index))) {
        unbroken.push_back(*tail);
        Prepare(marked, style, width, language, unbroken);
      }
    }
    TextBlock block;
    block.lacksGlyphs = pango_layout_get_unknown_glyphs_count(_layout) > 0;
    std::vector<std::pair<size_t, float>> lineEnds;
    for (GSList* node = pango_layout_get_lines_readonly(_layout); node; node = node->next) {
      const float lineWidth = AddLine(*static_cast<PangoLayoutLine*>(node->data), marked, style, block);
      lineEnds.emplace_back(block.glyphs.size(), lineWidth);
    }
    size_t glyph = 0;
    for (const auto& [end, lineWidth] : lineEnds) {
      for (; glyph < end; ++glyph) block.glyphs[glyph].position.x += (block.size.x - lineWidth) * style.align;
    }
    return block;
  }

 private:
  Shaper() : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    // Unhinted, so that a text breaks in the same places at every resolution.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(_context, false);
    _layout = pango_layout_new(_context);
    pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
  }

  void Prepare(const MarkedText& marked, const TextStyle& style, float width, const std::string& language,
               const std::vector<Unbroken>& unbroken) {
    const char* region = language == "zh-TW" ? "TC" : language.starts_with("zh") ? "SC" : "JP";
    const std::string family =
        fmt::format("{}Noto Sans CJK {}", style.face == FontFace::Heading ? "League Spartan," : "", region);
    const PangoWeight weight = style.face == FontFace::Heading ? PANGO_WEIGHT_ULTRABOLD
                               : style.face == FontFace::Bold  ? PANGO_WEIGHT_BOLD
                                                               : PANGO_WEIGHT_NORMAL;
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_family_new(family.c_str()));
    pango_attr_list_insert(attributes, pango_attr_weight_new(weight));
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(language.c_str())));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    pango_attr_list_insert(attributes, pango_attr_size_new_absolute(PangoUnits(style.size)));
    guint start = 0;
    for (const MarkedText::Span& span : marked.spans) {
      PangoAttribute* size = pango_attr_size_new_absolute(PangoUnits(span.size));
      size->start_index = std::exchange(start, static_cast<guint>(span.end));
      size->end_index = start;
      pango_attr_list_insert(attributes, size);
      if (span.bold && weight < PANGO_WEIGHT_BOLD) {
        PangoAttribute* bold = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
        bold->start_index = size->start_index;
        bold->end_index = size->end_index;
        pango_attr_list_insert(attributes, bold);
      }
    }
    for (const Unbroken& stretch : unbroken) {
      PangoAttribute* keep = pango_attr_allow_breaks_new(false);
      keep->start_index = static_cast<guint>(stretch.begin);
      keep->end_index = static_cast<guint>(stretch.end);
      pango_attr_list_insert(attributes, keep);
    }
    pango_layout_set_attributes(_layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_width(_layout, width > 0 ? PangoUnits(width) : -1);
    pango_layout_set_text(_layout, marked.text.c_str(), -1);
  }

  // Lines are spaced by the font size alone, so that a fallback font never moves one.
  float AddLine(const PangoLayoutLine& line, const MarkedText& marked, const TextStyle& style,
                TextBlock& block) {
    constexpr float kMiddleAboveBaseline = 0.36f;
    float size = line.runs ? 0 : style.size;
    for (GSList* node = line.runs; node; node = node->next) {
      size = std::max(
          size,
          marked.SpanAt(static_cast<size_t>(static_cast<PangoGlyphItem*>(node->data)->item->offset)).size);
    }
    const float height = std::round(size * (style.face == FontFace::Heading ? 1.2f : 1.42f));
    Vec2 pen{0, block.size.y + height / 2 + size * kMiddleAboveBaseline};
    for (GSList* node = line.runs; node; node = node->next)
      AddRun(*static_cast<PangoGlyphItem*>(node->data), marked, pen, block);

    const auto start = static_cast<size_t>(line.start_index);
    block.brokeAWord |=
        (start > 0 && g_ascii_isalnum(marked.text[start - 1]) && g_ascii_isalnum(marked.text[start])) ||
        std::ranges::any_of(_brokenWords,
                            [start](const Unbroken& word) { return start > word.begin && start < word.end; });
    block.lines.push_back(marked.text.substr(start, static_cast<size_t>(line.length)));
    block.size = {std::max(block.size.x, pen.x), block.size.y + height};
    return pen.x;
  }

  void AddRun(const PangoGlyphItem& run, const MarkedText& marked, Vec2& pen, TextBlock& block) {
    PangoFont* font = run.item->analysis.font;
    const auto [known, isNew] = _fonts.try_emplace(font, Font{font});
    if (isNew && font) g_object_ref(font);
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
      const Vec2 offset{Pixels(glyph.geometry.x_offset), Pixels(glyph.geometry.y_offset)};
      const auto index = static_cast<size_t>(run.item->offset + run.glyphs->log_clusters[i]);
      if (font && glyph.glyph != PANGO_GLYPH_EMPTY && !(glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
        block.glyphs.push_back({&known->second, glyph.glyph, pen + offset, marked.SpanAt(index).color});
      }
      pen.x += Pixels(glyph.geometry.width);
    }
  }

  // Takes out of `words` those on a line wider than `width`, which a line cannot hold: they may break after
  // all, as an English word that is too long does.
  std::vector<Unbroken> StretchesWiderThan(float width, std::vector<Unbroken>& words) const {
    std::vector<Unbroken> wider;
    for (GSList* node = pango_layout_get_lines_readonly(_layout); node && !words.empty(); node = node->next) {
      auto& line = *static_cast<PangoLayoutLine*>(node->data);
      PangoRectangle logical;
      pango_layout_line_get_extents(&line, nullptr, &logical);
      if (Pixels(logical.width) <= width) continue;
      const auto begin = static_cast<size_t>(line.start_index);
      const size_t end = begin + static_cast<size_t>(line.length);
      const auto onLine = [&](const Unbroken& word) { return word.begin < end && word.end > begin; };
      std::ranges::copy_if(words, std::back_inserter(wider), onLine);
      std::erase_if(words, onLine);
    }
    return wider;
  }

  PangoContext* _context;
  PangoLayout* _layout;
  std::vector<Unbroken> _brokenWords;
  std::map<PangoFont*, Font> _fonts;
};

// Two generations: what is shaped or asked for again goes into the young one, and when that is full the old
// one goes. A text on screen is asked for every frame and so stays, while those that were shown for a moment,
// such as the passing values of a countdown, go, and memory does not climb with the days played.
struct ShapedTexts {
  using Blocks = std::unordered_map<std::string, std::shared_ptr<const TextBlock>>;
  Blocks young;
  Blocks old;
};

}  // namespace

std::shared_ptr<const TextBlock> ShapeText(std::string_view richText, const TextStyle& style, float width,
                                           const std::string& language) {
  auto& remembered = Service<ShapedTexts>();
  if (remembered.young.size() >= kMostRememberedTexts) remembered.old = std::exchange(remembered.young, {});
  std::string key = fmt::format("{} {} {} {} {} {} {}", static_cast<int>(style.face), style.size, style.align,
                                style.capitals, width, language, richText);
  if (const auto young = remembered.young.find(key); young != remembered.young.end()) return young->second;
  std::shared_ptr<const TextBlock> block;
  if (const auto old = remembered.old.find(key); old != remembered.old.end()) {
    block = std::move(old->second);
    remembered.old.erase(old);
  } else {
    // The game's texts have no-break spaces between all their words, so those have to be places to break.
    const MarkedText marked =
        TagReader(style).Read(WithBreaksBeforeQuotations(ReplaceAll(richText, kNoBreakSpace, " ")));
    block = std::make_shared<TextBlock>(Shaper::Instance().Shape(marked, style, width, language));
  }
  remembered.young.emplace(std::move(key), block);
  return block;
}

std::string WithoutTags(std::string_view richText) { return TagReader({}).Read(richText).text; }

Bitmap RasteriseGlyph(const Font& font, uint32_t index, float scale, float stroke, glm::ivec2& origin) {
  cairo_scaled_font_t* scaledFont = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.font));
  const cairo_glyph_t glyph{index, 0, 0};
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(scaledFont, &glyph, 1, &ink);
  if (ink.width <= 0) return {};

  const Vec2 corner{ink.x_bearing, ink.y_bearing};
  const Rect box = Rect{corner, corner + Vec2(ink.width, ink.height)}.Grown(stroke / 2);
  origin = -glm::ivec2(glm::floor(box.min * scale));
  Bitmap bitmap(glm::ivec2(glm::ceil(box.max * scale)) + origin);
  const CairoPen pen(bitmap);
  cairo_translate(pen, origin.x, origin.y);
  cairo_scale(pen, static_cast<double>(scale), static_cast<double>(scale));
  cairo_set_scaled_font(pen, scaledFont);
  cairo_set_source_rgb(pen, 1, 1, 1);
  cairo_glyph_path(pen, &glyph, 1);
  cairo_fill_preserve(pen);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(pen, static_cast<double>(stroke));
  cairo_stroke(pen);
  return bitmap;
}

}  // namespace velkaro
