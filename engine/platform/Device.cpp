/*
 * Gathers the host's processor, memory, names, locale and identity into one DeviceInfo and keeps
 * it for the game to read. The Device constructor builds a DeviceProbe from the app's settings,
 * hands it to probeDevice, then lays further settings over the result. probeDevice reads small
 * text files, uname, sysconf and the environment look-up, and a missing source leads to a default
 * rather than an error. The locale text is parsed twice, once for the system language and once for
 * the three-letter code.
 */
#include "engine/platform/Device.hpp"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <random>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Sha256.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

// ---- names ---------------------------------------------------------------------------------

constexpr std::array<std::string_view, 44> kLanguageNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
    "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian",
    "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish",
    "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi", "Unknown"};
// The names are indexed by enumerator value, so the array must keep the order of the enum. This
// checks the declared size only, with Unknown as the last enumerator: two swapped names would
// still compile, and a name left out would leave an empty entry at the end.
static_assert(kLanguageNames.size() == std::size_t(SystemLanguage::Unknown) + 1);

constexpr std::array<std::string_view, 7> kPlatformNames = {
    "Android", "IPhone", "WindowsStoreArm", "WindowsStoreX86", "WindowsStoreX64", "WindowsEditor", "LinuxDesktop"};
static_assert(kPlatformNames.size() == std::size_t(PlatformKind::LinuxDesktop) + 1);

// Two-letter (and the old one-off) language codes, their system language and their
// three-letter code. Languages without a system-language name map to Unknown.
struct LanguageCode {
  std::string_view code;
  SystemLanguage language;
  std::string_view iso3;
};
using L = SystemLanguage;
// The search takes the first entry with an equal code, so the order carries no meaning, but the
// codes must be lower case. Old and new codes share a result: "iw" and "he" both give Hebrew and
// "heb". Chinese stands here without a script, which languageFromLocale settles from the region.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", L::Afrikaans, "afr"},  {"am", L::Unknown, "amh"},   {"ar", L::Arabic, "ara"},
    {"az", L::Unknown, "aze"},    {"be", L::Belarusian, "bel"}, {"bg", L::Bulgarian, "bul"},
    {"bn", L::Unknown, "ben"},    {"bs", L::SerboCroatian, "bos"}, {"ca", L::Catalan, "cat"},
    {"cs", L::Czech, "ces"},      {"cy", L::Unknown, "cym"},   {"da", L::Danish, "dan"},
    {"de", L::German, "deu"},     {"el", L::Greek, "ell"},     {"en", L::English, "eng"},
    {"eo", L::Unknown, "epo"},    {"es", L::Spanish, "spa"},   {"et", L::Estonian, "est"},
    {"eu", L::Basque, "eus"},     {"fa", L::Unknown, "fas"},   {"fi", L::Finnish, "fin"},
    {"fo", L::Faroese, "fao"},    {"fr", L::French, "fra"},    {"ga", L::Unknown, "gle"},
    {"gl", L::Unknown, "glg"},    {"gu", L::Unknown, "guj"},   {"ha", L::Unknown, "hau"},
    {"he", L::Hebrew, "heb"},     {"hi", L::Hindi, "hin"},     {"hr", L::SerboCroatian, "hrv"},
    {"hu", L::Hungarian, "hun"},  {"hy", L::Unknown, "hye"},   {"id", L::Indonesian, "ind"},
    {"ig", L::Unknown, "ibo"},    {"in", L::Indonesian, "ind"}, {"is", L::Icelandic, "isl"},
    {"it", L::Italian, "ita"},    {"iw", L::Hebrew, "heb"},    {"ja", L::Japanese, "jpn"},
    {"ka", L::Unknown, "kat"},    {"kk", L::Unknown, "kaz"},   {"km", L::Unknown, "khm"},
    {"kn", L::Unknown, "kan"},    {"ko", L::Korean, "kor"},    {"ky", L::Unknown, "kir"},
    {"la", L::Unknown, "lat"},    {"lb", L::Unknown, "ltz"},   {"lo", L::Unknown, "lao"},
    {"lt", L::Lithuanian, "lit"}, {"lv", L::Latvian, "lav"},   {"mk", L::Unknown, "mkd"},
    {"ml", L::Unknown, "mal"},    {"mn", L::Unknown, "mon"},   {"mr", L::Unknown, "mar"},
    {"ms", L::Unknown, "msa"},    {"mt", L::Unknown, "mlt"},   {"my", L::Unknown, "mya"},
    {"nb", L::Norwegian, "nob"},  {"ne", L::Unknown, "nep"},   {"nl", L::Dutch, "nld"},
    {"nn", L::Norwegian, "nno"},  {"no", L::Norwegian, "nor"}, {"pa", L::Unknown, "pan"},
    {"pl", L::Polish, "pol"},     {"ps", L::Unknown, "pus"},   {"pt", L::Portuguese, "por"},
    {"ro", L::Romanian, "ron"},   {"ru", L::Russian, "rus"},   {"sh", L::SerboCroatian, "srp"},
    {"si", L::Unknown, "sin"},    {"sk", L::Slovak, "slk"},    {"sl", L::Slovenian, "slv"},
    {"so", L::Unknown, "som"},    {"sq", L::Unknown, "sqi"},   {"sr", L::SerboCroatian, "srp"},
    {"sv", L::Swedish, "swe"},    {"sw", L::Unknown, "swa"},   {"ta", L::Unknown, "tam"},
    {"te", L::Unknown, "tel"},    {"tg", L::Unknown, "tgk"},   {"th", L::Thai, "tha"},
    {"tk", L::Unknown, "tuk"},    {"tl", L::Unknown, "tgl"},   {"tr", L::Turkish, "tur"},
    {"tt", L::Unknown, "tat"},    {"uk", L::Ukrainian, "ukr"}, {"ur", L::Unknown, "urd"},
    {"uz", L::Unknown, "uzb"},    {"vi", L::Vietnamese, "vie"}, {"xh", L::Unknown, "xho"},
    {"yo", L::Unknown, "yor"},    {"zh", L::Chinese, "zho"},   {"zu", L::Unknown, "zul"},
};

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct LocaleParts {
  std::string language;  // lower case
  std::string region;    // upper case as written
  std::string modifier;  // after '@', lower case
};

// language[_REGION][.codeset][@modifier]; also accepts '-' between language and region.
std::optional<LocaleParts> parseLocale(std::string_view locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return std::nullopt;
  LocaleParts parts;
  // The modifier comes off first because it follows the codeset: cutting at the dot first would
  // lose it. "sr_RS.UTF-8@latin" gives the modifier "latin", then "sr_RS", then the language "sr"
  // and the region "RS".
  if (auto at = locale.find('@'); at != std::string_view::npos) {
    parts.modifier = lower(locale.substr(at + 1));
    locale = locale.substr(0, at);
  }
  if (auto dot = locale.find('.'); dot != std::string_view::npos) locale = locale.substr(0, dot);
  const auto sep = locale.find_first_of("_-");
  parts.language = lower(locale.substr(0, sep));
  // Only the first separator splits, so "zh-Hant-TW" gives the region "Hant-TW". Without a
  // separator the whole text is the language and the region stays empty.
  if (sep != std::string_view::npos) parts.region = std::string(locale.substr(sep + 1));
  if (parts.language.size() < 2 || parts.language.size() > 3) return std::nullopt;
  for (char c : parts.language)
    if (c < 'a' || c > 'z') return std::nullopt;
  return parts;
}

const LanguageCode* findCode(std::string_view code) {
  for (const auto& entry : kLanguageCodes)
    if (entry.code == code) return &entry;
  return nullptr;
}

// ---- host facts ----------------------------------------------------------------------------

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// A missing, unreadable or over-long file (above 1 MiB) gives the same empty text as an empty one,
// so callers test only for emptiness.
std::string readSmallText(const fs::path& file) {
  auto text = Files::readText(file, 1 << 20);
  return text ? *text : std::string();
}

// Returns the value of the first line whose key matches, whichever of the three keys it is. A
// matching line with an empty value also ends the search, and probeDevice then uses the machine
// name from uname.
std::string cpuModel(const fs::path& cpuInfo) {
  const std::string text = readSmallText(cpuInfo);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
      const std::string key = trim(line.substr(0, colon));
      if (key == "model name" || key == "Hardware" || key == "Model") return trim(line.substr(colon + 1));
    }
    start = end + 1;
  }
  return {};
}

std::string osReleaseName(const fs::path& osRelease) {
  const std::string text = readSmallText(osRelease);
  const std::string_view key = "PRETTY_NAME=";
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    if (line.starts_with(key)) {
      line.remove_prefix(key.size());
      // Quotes come off only as a matching pair. The length check keeps a value that is a single
      // quote mark from counting as both ends.
      if (line.size() >= 2 && (line.front() == '"' || line.front() == '\'') && line.back() == line.front())
        line = line.substr(1, line.size() - 2);
      return std::string(line);
    }
    pos = end + 1;
  }
  return {};
}

// Files are tried in list order, and an empty one is passed over like a missing one. The Device
// constructor calls this to learn whether a fallback file is needed, and probeDevice calls it
// again for the value.
std::optional<std::string> readMachineId(const DeviceProbe& probe) {
  for (const auto& file : probe.machineIdFiles) {
    const std::string id = trim(readSmallText(file));
    if (!id.empty()) return id;
  }
  return std::nullopt;
}

std::string randomHex(std::size_t digits) {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  while (out.size() < digits) {
    std::uint32_t bits = device();
    // Each draw gives up to eight digits, lowest four bits first: 0x1a adds "a", "1" and six
    // zeros. The second test can stop in the middle of a draw, so the text is exactly as long as
    // asked.
    for (int i = 0; i < 8 && out.size() < digits; ++i, bits >>= 4) out += kHex[bits & 15];
  }
  return out;
}

// The id kept in the data folder when the machine has none; made once.
std::string fallbackId(const fs::path& file) {
  // With no file to keep it in, each call makes a new id, so the identifier changes from run to
  // run.
  if (file.empty()) return randomHex(32);
  std::string id = trim(readSmallText(file));
  if (!id.empty()) return id;
  id = randomHex(32);
  // The new id is used even when it cannot be stored; the next run then makes another one.
  if (!Files::writeText(file, id + "\n")) logWarning("Device: could not keep the device id in " + file.string());
  return id;
}

}  // namespace

std::string_view languageName(SystemLanguage language) { return kLanguageNames[std::size_t(language)]; }

// The match is exact, including case. "Unknown" is itself a listed name and gives
// SystemLanguage::Unknown, while a name not in the list gives nothing.
std::optional<SystemLanguage> languageFromName(std::string_view name) {
  for (std::size_t i = 0; i < kLanguageNames.size(); ++i)
    if (kLanguageNames[i] == name) return SystemLanguage(i);
  return std::nullopt;
}

std::string_view deviceTypeName(DeviceType type) {
  switch (type) {
    case DeviceType::Unknown: return "Unknown";
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
  }
  return "Unknown";
}

std::string_view platformName(PlatformKind kind) { return kPlatformNames[std::size_t(kind)]; }

std::optional<PlatformKind> platformFromName(std::string_view name) {
  for (std::size_t i = 0; i < kPlatformNames.size(); ++i)
    if (kPlatformNames[i] == name) return PlatformKind(i);
  return std::nullopt;
}

// The first variable with text wins even if it names no language: LC_ALL=C with LANG=de_DE gives
// "C", and so Unknown. The look-up must hold a function, since calling an empty std::function
// throws.
std::string localeFromEnvironment(const EnvLookup& env) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (auto value = env(name); value && !value->empty()) return *value;
  }
  return {};
}

SystemLanguage languageFromLocale(std::string_view locale) {
  const auto parts = parseLocale(locale);
  if (!parts) return SystemLanguage::Unknown;
  const LanguageCode* code = findCode(parts->language);
  if (!code) return SystemLanguage::Unknown;
  // Only Chinese depends on the region, which may be a country or a script: "zh_TW" and
  // "zh-Hant-HK" both give ChineseTraditional. A bare "zh" or another region stays plain Chinese.
  if (code->language == SystemLanguage::Chinese) {
    const std::string region = lower(parts->region);
    if (region == "cn" || region == "sg" || region.starts_with("hans")) return SystemLanguage::ChineseSimplified;
    if (region == "tw" || region == "hk" || region == "mo" || region.starts_with("hant"))
      return SystemLanguage::ChineseTraditional;
  }
  return code->language;
}

std::optional<std::string> iso3LanguageFromLocale(std::string_view locale) {
  const auto parts = parseLocale(locale);
  if (!parts) return std::nullopt;
  if (parts->language.size() == 3) return parts->language;
  const LanguageCode* code = findCode(parts->language);
  if (!code) return std::nullopt;
  return std::string(code->iso3);
}

// The salt and the machine id are hashed as one text, salt first. A change to the salt, the order
// or the cut length would give devices new identifiers.
std::string deviceIdFromMachineId(std::string_view machineId, std::string_view salt) {
  std::string material(salt);
  material += machineId;
  return Sha256::hex(material).substr(0, 32);
}

DeviceInfo probeDevice(const DeviceProbe& probe) {
  DeviceInfo info;
  const unsigned cpus = std::thread::hardware_concurrency();
  info.processorCount = cpus > 0 ? int(cpus) : 1;

  utsname host{};
  const bool haveHost = ::uname(&host) == 0;
  info.processorType = cpuModel(probe.cpuInfoFile);
  if (info.processorType.empty() && haveHost) info.processorType = host.machine;

  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  // sysconf gives -1 on failure, and the size then stays 0. The product is made in 64 bits, since
  // a 32-bit long could overflow: 4194304 pages of 4096 bytes give 16384 MB.
  if (pages > 0 && pageSize > 0) info.systemMemoryMB = int(std::int64_t(pages) * pageSize / (1024 * 1024));
  info.graphicsMemoryMB = probe.graphicsMemoryMB;

  const std::string product = trim(readSmallText(probe.dmiFolder / "product_name"));
  const std::string vendor = trim(readSmallText(probe.dmiFolder / "sys_vendor"));
  info.deviceName = product.empty() ? "Linux desktop" : product;
  info.deviceModel = vendor.empty() ? (product.empty() ? "PC" : product) : (product.empty() ? vendor : vendor + " " + product);
  info.deviceType = DeviceType::Desktop;

  std::string os = haveHost ? std::string(host.sysname) + " " + host.release : std::string("Linux");
  if (const std::string distro = osReleaseName(probe.osReleaseFile); !distro.empty()) os += " (" + distro + ")";
  info.operatingSystem = os;

  const std::string locale = localeFromEnvironment(probe.env);
  info.systemLanguage = languageFromLocale(locale);
  info.localeIso3 = iso3LanguageFromLocale(locale).value_or("");
  info.platform = PlatformKind::Android;

  const auto machineId = readMachineId(probe);
  // fallbackId runs only when no machine id was found, so no id file is written on a machine that
  // has one.
  info.uniqueIdentifier = deviceIdFromMachineId(machineId ? *machineId : fallbackId(probe.fallbackIdFile), probe.salt);
  return info;
}

Device::Device(App& app) {
  DeviceProbe probe;
  // The folder name becomes part of the salt, so two apps with different folders get different
  // identifiers on one machine.
  probe.salt += app.config().appFolder;
  const auto& settings = app.config().settings;
  if (auto it = settings.find("graphicsMemoryMB"); it != settings.end()) {
    int value = 0;
    const auto [end, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
    // The whole text must be a number: "2048" is taken, while "2048MB" stops early, "-1" is
    // negative and a value too large for int sets an error. A refused value leaves the probe's
    // default.
    if (ec == std::errc() && end == it->second.data() + it->second.size() && value >= 0)
      probe.graphicsMemoryMB = value;
    else
      logWarning("Device: setting graphicsMemoryMB is not a whole number: " + it->second);
  }
  // The data folder is asked for only when an id must be kept, because the first call of
  // dataFolder() can make folders and fixes the choice for the run.
  if (!readMachineId(probe)) {
    const fs::path folder = app.service<Files>().dataFolder();
    if (!folder.empty()) probe.fallbackIdFile = folder / "device-id";
  }
  // probeDevice returns a whole new record, so the settings below must be applied after it or they
  // would be overwritten.
  info_ = probeDevice(probe);
  info_.appIdentifier = app.setting("app.identifier", app.config().appIdentifier);
  if (auto it = settings.find("platform"); it != settings.end()) {
    if (auto kind = platformFromName(it->second))
      info_.platform = *kind;
    else
      logWarning("Device: unknown platform setting: " + it->second);
  }
  info_.mobile = app.setting("mobile") == "1";
}

std::optional<std::string> Device::localeIso3() const {
  if (info_.localeIso3.empty()) return std::nullopt;
  return info_.localeIso3;
}

}  // namespace engine
