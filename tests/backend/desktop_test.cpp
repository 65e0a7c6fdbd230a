/*
 * Checks what Desktop and MixerAudio let through and what they report. Desktop gets a URL opener
 * that merely records, so a test sees which addresses would have been opened and which ended as
 * errors. The audio tests choose SDL's driver through the environment before they build a
 * MixerAudio, and tell real errors from mere notes by two separate callbacks.
 */
#include "backend/desktop.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

#include "backend/mixer_audio.h"
#include "base/package.h"
#include "support/temp_dir.h"

namespace tormelix::backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DesktopTest : public testing::Test {
 protected:
  // An archive of "src/a.json" and one more entry.
  bool Unpack(const std::string& name, unsigned kind = S_IFREG) {
    // Truncating gives each call a fresh archive, without the entries of the call before.
    zip_t* archive = zip_open((folder / "a.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_dir_add(archive, "src", 0);
    zip_file_add(archive, "src/a.json", zip_source_buffer(archive, "first", 5, 0), 0);
    const auto index = zip_file_add(archive, name.c_str(), zip_source_buffer(archive, "second", 6, 0), 0);
    // The Unix mode sits in the upper 16 bits of the attributes. With S_IFLNK as its kind, the
    // entry is a symbolic link whose target is its content, "second".
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (kind | 0644) << 16);
    zip_close(archive);
    return desktop.UnpackZipFilesToDir(folder / "a.zip", folder / "out");
  }

  TempDir folder;
  std::vector<std::string> opened, errors;
  std::function<void(const std::string&)> onError = [this](const std::string& error) { errors.push_back(error); };
  // Takes the callbacks by way of members declared above it, which are therefore built first.
  Desktop desktop{[this](const std::string& url) { return opened.push_back(url), true; }, onError};
};

TEST_F(DesktopTest, AnArchiveStaysInsideItsFolder) {
  EXPECT_FALSE(Unpack("../escaped"));
  EXPECT_FALSE(Unpack(folder / "absolute"));
  EXPECT_FALSE(Unpack("link", S_IFLNK));
  folder.Write("broken.zip", "PK no archive");
  EXPECT_FALSE(desktop.UnpackZipFilesToDir(folder / "broken.zip", folder / "out"));
  // Three of the refused archives begin with the acceptable "src/a.json". That not even the folder
  // exists shows that one bad entry keeps the whole archive from leaving anything behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));

  EXPECT_TRUE(Unpack("deep/er/b.json"));
  EXPECT_EQ(ReadFile(folder / "out/src/a.json"), "first");
  EXPECT_EQ(ReadFile(folder / "out/deep/er/b.json"), "second");
}

TEST_F(DesktopTest, OnlyWebPagesAreOpened) {
  // The first two are refused with an error each. The third has characters that a shell would
  // interpret and must reach the opener unchanged.
  for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/?a=1&b=$(x)"}) desktop.OpenURL(url);
  EXPECT_THAT(opened, ElementsAre("https://example.com/?a=1&b=$(x)"));
  EXPECT_EQ(errors.size(), 2u);
}

class MixerAudioTest : public DesktopTest {
 protected:
  const std::string music = PackageRoots().back() + "/res/sound/background/login_bg.mp3";
  const std::string other = PackageRoots().back() + "/res/sound/background/mainpanel_bg.mp3";
  std::vector<std::string> notes;
  std::function<void(const std::string&)> onNote = [this](const std::string& note) { notes.push_back(note); };
};

// Only where there is plainly no device is the sound library not asked: any sign of one, and it is.
TEST_F(MixerAudioTest, ItLooksForADeviceWhereOneWouldBe) {
  const std::map<std::string, std::string> desktop{{"XDG_RUNTIME_DIR", "/run/user/7"}, {"HOME", "/home/pat"}};
  const struct {
    std::string env;  // A variable set besides the desktop's.
    std::string file;
    bool maySound;
  } kCases[] = {
      {"", "", false},
      {"", "dev/snd/controlC0", false},
      {"", "dev/snd/pcmC0D0p", true},
      {"", "run/user/7/pulse/native", true},
      {"", "run/user/7/pipewire-0", true},
      {"", "run/pulse/native", true},
      {"", "home/pat/.asoundrc", true},
      {"", "etc/asound.conf", true},
      {"SDL_AUDIODRIVER", "", true},
      {"PULSE_SERVER", "", true},
  };
  for (const auto& [variable, file, maySound] : kCases) {
    // A new root for each case keeps one case's file from deciding the next.
    const TempDir root;
    if (!file.empty()) root.Write(file, "");
    std::map<std::string, std::string> env = desktop;
    if (!variable.empty()) env[variable] = "x";
    // Answers like getenv, with null for an unset variable. The pointer leads into env, which
    // outlives the call.
    const auto lookUp = [&env](const char* name) {
      const auto found = env.find(name);
      return found == env.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(MayHaveSound(lookUp, root.Path()), maySound) << variable << file;
  }
}

TEST_F(MixerAudioTest, WhenChannelsRunOutPriorityDecides) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio(onError, onNote);
  audio.PlayMusic(music);
  // A hundred effects of priority 5 are meant to use up the channels. One more of priority 5 then
  // finds no place, while one of priority 6 takes a channel from them.
  for (int effect = 0; effect < 100; ++effect) audio.PlayEffect(music, 5);
  audio.PlayEffect(other, 5);
  EXPECT_FALSE(audio.IsEffectPlaying(other));
  audio.PlayEffect(other, 6);
  // Unloading must spare the effect that is still playing, which the next line confirms.
  audio.UnloadIdleEffects();
  EXPECT_TRUE(audio.IsEffectPlaying(other));
  audio.StopAllEffects();
  EXPECT_FALSE(audio.IsEffectPlaying(other));

  folder.Write("noise.wav", "no sound");
  // Played twice, the broken file is reported once.
  for (int twice = 0; twice < 2; ++twice) audio.PlayEffect(folder / "noise.wav", 0);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("noise.wav")));
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(MixerAudioTest, WithoutADeviceItIsSilent) {
  // SDL has no driver of this name, so no device opens. That is worth one note but no error, and
  // later calls do nothing.
  setenv("SDL_AUDIODRIVER", "none", 1);
  MixerAudio audio(onError, onNote);
  audio.PlayMusic(music);
  audio.PlayEffect(music, 0);
  EXPECT_FALSE(audio.IsEffectPlaying(music));
  EXPECT_THAT(errors, ElementsAre());
  EXPECT_THAT(notes, ElementsAre(HasSubstr("without sound")));
}

}  // namespace
}  // namespace tormelix::backend
