/*
 * Holds the practice material of all thirty lessons in one table and cuts tone-marked syllables
 * into initial and final. The table is built on the first request and kept until the program ends,
 * so callers share the same entries by reference and none can change them. A lesson is found by
 * its position in the table alone, which makes the order of the rows part of the data. Splitting
 * is separate from the table: it works on the spelling of whatever text it is given, as UTF-8
 * bytes, and puts back the ü that pinyin writes as a plain u.
 */
#include "LessonContent.h"

#include <array>
#include <stdexcept>

namespace coursegen {

namespace {

// Each row gives units, syllables and words, in the order of LessonContent's fields. The numbers
// in the row comments are not checked, so a row put in or taken out shifts every lesson after it.
// Units are not always initials or finals: lesson 25 has the four tone marks, and lessons 28 and
// 29 have whole syllables. List lengths vary too, with twelve syllables in lesson 1 and six words
// in lessons 5 and 22, so callers should go by the size of a list.
std::vector<LessonContent> build() {
    return {
        /* 1 */ {{"a", "o", "e"}, {"ā", "á", "ǎ", "à", "ō", "ó", "ǒ", "ò", "ē", "é", "ě", "è"},
                 {{"阿姨", "ā yí"}, {"鹅", "é"}, {"哦", "ò"}, {"饿", "è"}}},
        /* 2 */ {{"i", "u", "ü"}, {"yī", "wū", "yú", "wǔ", "yǐ", "wù", "yǔ", "yì"},
                 {{"衣", "yī"}, {"乌鸦", "wū yā"}, {"鱼", "yú"}, {"五", "wǔ"}}},
        /* 3 */ {{"b", "p", "m", "f"}, {"bā", "pó", "mǎ", "fó", "bù", "pà", "mī", "fú"},
                 {{"八", "bā"}, {"婆婆", "pó po"}, {"马", "mǎ"}, {"佛", "fó"}}},
        /* 4 */ {{"b", "p", "m", "f", "a", "o", "e", "i"}, {"bà", "mā", "pó", "fó", "bǐ", "mù", "pí", "fā"},
                 {{"爸爸", "bà ba"}, {"妈妈", "mā ma"}, {"婆婆", "pó po"}, {"木马", "mù mǎ"}}},
        /* 5 */ {{"d", "t", "n", "l"}, {"dà", "tǔ", "nǚ", "lù", "dì", "tè", "ná", "lā"},
                 {{"大", "dà"}, {"弟弟", "dì di"}, {"豆", "dòu"}, {"兔", "tù"}, {"牛", "niú"}, {"路", "lù"}}},
        /* 6 */ {{"g", "k", "h"}, {"gē", "kě", "hé", "gǔ", "kū", "hǔ", "gè", "kè"},
                 {{"哥哥", "gē ge"}, {"渴", "kě"}, {"河", "hé"}, {"虎", "hǔ"}}},
        /* 7 */ {{"j", "q", "x"}, {"jī", "qí", "xǐ", "jú", "qù", "xū", "jǐ", "qī"},
                 {{"鸡", "jī"}, {"旗", "qí"}, {"洗", "xǐ"}, {"菊", "jú"}}},
        /* 8 */ {{"d", "t", "n", "l", "g", "k", "h", "j"}, {"dà", "mǎ", "hé", "huā", "xǐ", "yī", "lù", "qí"},
                 {{"大马", "dà mǎ"}, {"荷花", "hé huā"}, {"洗衣", "xǐ yī"}, {"路", "lù"}}},
        /* 9 */ {{"z", "c", "s"}, {"zì", "cí", "sì", "zǔ", "cā", "sè", "zá", "cū"},
                 {{"字", "zì"}, {"刺", "cì"}, {"四", "sì"}, {"擦", "cā"}}},
        /* 10 */ {{"zh", "ch", "sh", "r"}, {"zhī", "chī", "shī", "rì", "zhú", "chē", "shū", "rè"},
                  {{"蜘蛛", "zhī zhū"}, {"吃", "chī"}, {"狮子", "shī zi"}, {"日", "rì"}}},
        /* 11 */ {{"y", "w"}, {"yā", "wǎ", "yú", "wū", "yī", "wǒ", "yè", "wà"},
                  {{"鸭", "yā"}, {"瓦", "wǎ"}, {"鱼", "yú"}, {"我", "wǒ"}}},
        /* 12 */ {{"z", "c", "s", "zh", "ch", "sh", "y", "w"}, {"zhǐ", "chǐ", "shù", "yè", "zì", "cí", "sì", "wǔ"},
                  {{"纸", "zhǐ"}, {"尺", "chǐ"}, {"树叶", "shù yè"}, {"字", "zì"}}},
        /* 13 */ {{"ai", "ei", "ui"}, {"bái", "fēi", "huí", "lái", "méi", "duì", "hǎi", "wèi"},
                  {{"白", "bái"}, {"飞", "fēi"}, {"回", "huí"}, {"海", "hǎi"}}},
        /* 14 */ {{"ao", "ou", "iu"}, {"hǎo", "dōu", "liú", "māo", "gǒu", "niú", "táo", "yòu"},
                  {{"好", "hǎo"}, {"猫", "māo"}, {"狗", "gǒu"}, {"牛", "niú"}}},
        /* 15 */ {{"ie", "üe", "er"}, {"xiě", "yuè", "ěr", "jiě", "xué", "èr", "tiē", "què"},
                  {{"写", "xiě"}, {"月", "yuè"}, {"耳", "ěr"}, {"姐姐", "jiě jie"}}},
        /* 16 */ {{"ai", "ei", "ui", "ao", "ou", "iu", "ie", "üe"}, {"bái", "yún", "xiǎo", "niǎo", "fēi", "gǒu", "xiě", "yuè"},
                  {{"白云", "bái yún"}, {"小鸟", "xiǎo niǎo"}, {"月亮", "yuè liang"}, {"飞", "fēi"}}},
        /* 17 */ {{"an", "en", "in"}, {"bān", "mén", "lín", "shān", "fēn", "xīn", "tiān", "rén"},
                  {{"门", "mén"}, {"山", "shān"}, {"树林", "shù lín"}, {"人", "rén"}}},
        /* 18 */ {{"un", "ün"}, {"chūn", "yún", "lún", "qún", "jūn", "xūn", "kùn", "sūn"},
                  {{"春", "chūn"}, {"云", "yún"}, {"轮子", "lún zi"}, {"裙子", "qún zi"}}},
        /* 19 */ {{"an", "en", "in", "un", "ün"}, {"chūn", "tiān", "yún", "duǒ", "lín", "mén", "qún", "shān"},
                  {{"春天", "chūn tiān"}, {"云朵", "yún duǒ"}, {"森林", "sēn lín"}, {"大门", "dà mén"}}},
        /* 20 */ {{"ang", "eng"}, {"fāng", "fēng", "táng", "dēng", "yáng", "shēng", "máng", "péng"},
                  {{"方", "fāng"}, {"风", "fēng"}, {"糖", "táng"}, {"灯", "dēng"}}},
        /* 21 */ {{"ing", "ong"}, {"xīng", "hóng", "yīng", "dōng", "tíng", "lóng", "bīng", "zhōng"},
                  {{"星星", "xīng xing"}, {"红", "hóng"}, {"冬", "dōng"}, {"龙", "lóng"}}},
        /* 22 */ {{"zhi", "chi", "shi", "ri", "zi", "ci", "si"}, {"zhī", "chī", "shī", "rì", "zǐ", "cí", "sì", "shí"},
                  {{"知", "zhī"}, {"吃", "chī"}, {"狮", "shī"}, {"日", "rì"}, {"紫", "zǐ"}, {"四", "sì"}}},
        /* 23 */ {{"yi", "wu", "yu", "ye", "yue", "yuan", "yin", "yun", "ying"},
                  {"yī", "wǔ", "yǔ", "yè", "yuè", "yuán", "yīn", "yún", "yīng"},
                  {{"一", "yī"}, {"五", "wǔ"}, {"雨", "yǔ"}, {"月", "yuè"}}},
        /* 24 */ {{"ang", "eng", "ing", "ong"}, {"xīng", "hóng", "huā", "fēng", "yún", "dēng", "lóng", "yuè"},
                  {{"星星", "xīng xing"}, {"红花", "hóng huā"}, {"风", "fēng"}, {"灯", "dēng"}}},
        /* 25 */ {{"ˉ", "ˊ", "ˇ", "ˋ"}, {"mā", "má", "mǎ", "mà", "bā", "bá", "bǎ", "bà"},
                  {{"妈", "mā"}, {"麻", "má"}, {"马", "mǎ"}, {"骂", "mà"}}},
        /* 26 */ {{"b", "p", "m", "f", "d", "t", "n"}, {"bā", "pō", "mǐ", "fú", "dà", "tù", "ná", "bǐ"},
                  {{"八", "bā"}, {"米", "mǐ"}, {"大", "dà"}, {"兔", "tù"}}},
        /* 27 */ {{"g", "k", "h", "j", "q", "x"}, {"guā", "huā", "kuà", "jiā", "xiā", "qiú", "guō", "huǒ"},
                  {{"瓜", "guā"}, {"花", "huā"}, {"家", "jiā"}, {"虾", "xiā"}}},
        /* 28 */ {{"xué", "xiào", "péng", "you"}, {"xué", "xiào", "péng", "you", "lǎo", "shī", "tóng", "xué"},
                  {{"学校", "xué xiào"}, {"朋友", "péng you"}, {"老师", "lǎo shī"}, {"同学", "tóng xué"}}},
        /* 29 */ {{"wǒ", "ài", "xué", "xí"}, {"wǒ", "ài", "xué", "xí", "nǐ", "hǎo", "tā", "men"},
                  {{"我爱学习", "wǒ ài xué xí"}, {"你好", "nǐ hǎo"}, {"他们", "tā men"}, {"我们", "wǒ men"}}},
        /* 30 */ {{"a", "b", "c", "d", "e", "f", "g", "h"}, {"a", "b", "c", "d", "e", "f", "g", "h"},
                  {{"字母", "zì mǔ"}, {"拼音", "pīn yīn"}, {"学习", "xué xí"}, {"写字", "xiě zì"}}},
    };
}

}  // namespace

// Lessons count from 1. The reference stays valid until the program ends, because the table is
// static and never changed after it is built.
const LessonContent& lessonContent(int lesson) {
    // A static local is initialised once, on the first call, so the strings are not built again
    // for each lesson.
    static const std::vector<LessonContent> all = build();
    // With thirty rows, 0 and 31 both throw. The check has to come before the subtraction below,
    // where lesson 0 would turn into a huge index once cast to size_t.
    if (lesson < 1 || lesson > static_cast<int>(all.size())) throw std::out_of_range("no lesson " + std::to_string(lesson));
    return all[static_cast<std::size_t>(lesson - 1)];
}

// Joining the two parts does not always give the input back, as a restored ü stays in the final:
// "qù" becomes "q" and "ǜ".
std::pair<std::string, std::string> splitSyllable(const std::string& syllable) {
    // The two-letter initials are tried first because z, c and s are initials as well: otherwise
    // "zhī" would split into "z" and "hī". The size test keeps a bare "zh" from giving an empty
    // final here.
    for (const char* two : {"zh", "ch", "sh"})
        if (syllable.rfind(two, 0) == 0 && syllable.size() > 2) return {two, syllable.substr(2)};
    // y and w count as initials here, so "yī" gives "y" and "ī", and "wǔ" gives "w" and "ǔ".
    static const std::string initials = "bpmfdtnlgkhjqxrzcsyw";
    // One byte is enough to look at, since every initial is an ASCII letter. A toned vowel such as
    // the "è" of "èr" begins with a byte outside ASCII, so it is not found and the syllable stays
    // whole.
    if (syllable.size() > 1 && initials.find(syllable[0]) != std::string::npos) {
        std::string final = syllable.substr(1);
        // After j, q, x and y a written u is ü, its dots left off: jūn is j + ǖn.
        if (std::string("jqxy").find(syllable[0]) != std::string::npos) {
            // One pair for the toneless vowel and one for each tone, so the tone mark survives the
            // change.
            static const std::pair<const char*, const char*> dotted[] = {
                {"u", "ü"}, {"ū", "ǖ"}, {"ú", "ǘ"}, {"ǔ", "ǚ"}, {"ù", "ǜ"}};
            // Only a u at the very start of the final is changed. "jiǔ" keeps its "iǔ" and "you"
            // its "ou", while "xué" turns from "ué" into "üé".
            for (const auto& [plain, withDots] : dotted)
                if (final.rfind(plain, 0) == 0) {
                    // The length is counted in bytes: "u" takes one and "ū" two. Cutting a fixed
                    // single byte would leave half a character behind.
                    final = withDots + final.substr(std::string(plain).size());
                    break;
                }
        }
        return {syllable.substr(0, 1), final};
    }
    // Syllables that start with a vowel end here, and so does a single letter: "b" comes back as
    // an empty initial and "b", not as an initial with an empty final.
    return {"", syllable};
}

}  // namespace coursegen
