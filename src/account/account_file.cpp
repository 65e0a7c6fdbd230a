/*
 * Turns an account record into the text of its file and back. Writing encodes the record, fills in
 * the false placeholders, turns lists into maps, seals the secrets and, if the settings ask for
 * it, encrypts the whole text. Reading undoes these steps and ends in a lenient decode, so a
 * change to one direction needs its counterpart in the other. Sealing uses the device's key and is
 * separate from the encryption of the file, which uses a key from the settings.
 */
#include "account/account_file.h"

#include "base/codec.h"
#include "base/json.h"
#include "base/secrets.h"
#include "base/xxtea.h"
#include "core/global.h"
#include "core/log.h"
#include "core/native_layer.h"
#include "core/runtime.h"
#include "core/settings.h"

namespace tormelix::ACCOUNT {
namespace {

constexpr std::array kSecretFields{"Passwd", "PlatformKey"};
// These say false where they have no value; the others are left out.
constexpr std::array kFalseWhenAbsent{"ServerMap",      "LastPlatformName", "LastServerId",
                                      "BattleArrayMap", "BATagMap",         "SystemConfMap"};
constexpr int kOwnerOnly = 0600;

// One random key for all of this device's files, made when it is first needed.
struct DeviceKey {
  DeviceKey() {
    const std::string path = GGetWritableDirFullPath() + "/account.key";
    text = CExternal::getFileData(path).value_or("");
    // Text that is not a key, such as that of a missing file, is replaced by a new key, which is
    // then saved for later runs.
    if (secrets::IsKey(text)) return;
    text = secrets::NewKey();
    CExternal::saveFileData(path, text, kOwnerOnly);
  }

  std::string text;
};

// Passwd "abc" becomes a map with the single entry "sealed"; absent and empty secrets are left
// alone. The secret fields are not among kFalseWhenAbsent, so one that is found here is text and
// not false.
void sealSecrets(Value& record) {
  for (const char* field : kSecretFields) {
    const Value* secret = record.Find(field);
    if (!secret || secret->AsString().empty()) continue;
    record.Set(field, Value::Map{{"sealed", secrets::Seal(secret->AsString(), ModuleState<DeviceKey>().text)}});
  }
}

// A secret in clear, as earlier versions wrote it, stays as it is. One sealed under a lost key is forgotten.
void unsealSecrets(Value& record) {
  for (const char* field : kSecretFields) {
    const Value* sealed = record.Find(field) ? record.Find(field)->Find("sealed") : nullptr;
    // A field without a sealed text inside, which includes a secret in clear, is passed over.
    if (!sealed || !sealed->IsString()) continue;
    record.Set(field, secrets::Unseal(sealed->AsString(), ModuleState<DeviceKey>().text).value_or(""));
  }
}

// The file has no lists: one is an object with the keys "1", "2", ...
void listsToMaps(Value& value) {
  if (value.IsArray()) {
    Value::Map entries;
    // The size is taken before the element is added, so [a, b] becomes 1: a, 2: b.
    for (Value& element : value.AsArray()) entries.emplace_back(entries.size() + 1, std::move(element));
    value = std::move(entries);
  }
  if (!value.IsMap()) return;
  // Also goes through the entries just made from a list, so lists within lists are converted too.
  for (auto& [key, entry] : value.AsMap()) listsToMaps(entry);
}

// JSON keys are text, so the key "2" of a plan has to become the number 2 again before the record
// is decoded. Keys that are not numbers stay text.
void restoreNumberKeys(Value& value) {
  if (!value.IsMap()) return;
  for (auto& [key, entry] : value.AsMap()) {
    if (const std::optional<int64_t> number = ParseInt(key.AsString())) key = *number;
    restoreNumberKeys(entry);
  }
}

// Kept for whoever wants to see what went wrong; the next write starts afresh.
void putAside(const std::string& path, std::string_view why) {
  const std::string aside = path + ".broken";
  const bool isMoved = CExternal::mvFile(path, aside);
  GPerrorf("the account file {} was broken ({}), and {}", path, why,
           isMoved ? "is kept as " + aside : "could not be moved aside");
}

}  // namespace

std::optional<ConfigData> ReadAccountFile(const std::string& path, bool& isBroken) {
  isBroken = false;
  const PublisherSettings& settings = GetSettings().publisher;
  std::optional<std::string> text = CExternal::getFileData(path);
  if (!text) return std::nullopt;
  // The decryption runs only when the setting is on, and its result replaces the text. The same
  // setting and key must therefore apply to reading and writing.
  if (settings.encryptAccountFiles && !(text = xxtea::Decrypt(*text, settings.accountFileKey))) {
    isBroken = true;
    putAside(path, "it could not be deciphered");
    return std::nullopt;
  }

  Value record;
  try {
    record = JSON::Decode(*text, path);
    if (!record.IsMap()) Fail(path + " holds no record");
  } catch (const Error& error) {
    isBroken = true;
    putAside(path, error.what());
    return std::nullopt;
  }
  // Another version is not treated as broken: the file stays where it is and no notice follows,
  // until the next write to this path replaces it.
  if (const Value* version = record.Find("Version"); !version || *version != VERSION) return std::nullopt;

  // Removes the placeholders that the write put in, so those fields are absent again. Only the top
  // level is searched, so a nested GameSound = false survives as a real setting.
  std::erase_if(record.AsMap(), [](const auto& field) { return field.second == Value(false); });
  restoreNumberKeys(record);
  unsealSecrets(record);
  Decoder decoder(path, Decoder::Mode::Lenient);
  ConfigData data;
  Decode(record, data, decoder);
  // A field that does not fit is reported as a warning, and does not make the whole file count as
  // broken.
  for (const std::string& problem : decoder.Problems()) GPWarn(problem);
  return data;
}

bool WriteAccountFile(const std::string& path, const ConfigData& data) {
  Value record = Encode(data);
  for (const char* field : kFalseWhenAbsent) {
    if (!record.Find(field)) record.Set(field, false);
  }
  listsToMaps(record);
  sealSecrets(record);

  const PublisherSettings& settings = GetSettings().publisher;
  const std::string text = JSON::EncodeIndented(record);
  return CExternal::saveFileData(
      path, settings.encryptAccountFiles ? xxtea::Encrypt(text, settings.accountFileKey) : text, kOwnerOnly);
}

}  // namespace tormelix::ACCOUNT
