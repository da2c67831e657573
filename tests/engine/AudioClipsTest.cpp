/*
 * Checks that a clip's length, channels and rate come from file headers, with a JSON manifest as
 * the fallback. The helpers build small WAV and Ogg files byte by byte, so each test knows the
 * exact frame count or granule it wrote. The fixture points the asset root at its own data folder,
 * and tests write into sounds below it before they load. Loading goes by name without extension,
 * so the same call finds either format or the manifest entry.
 */
#include "engine/AudioClips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using engine::AudioClips;
using engine::LogLevel;

void Put(Bytes& b, uint64_t value, int size) {
    // Lowest byte first, as both formats want: 22050 (0x5622) in two bytes becomes 22 56. A
    // granule of -1 becomes eight bytes of FF.
    for (int i = 0; i < size; ++i) b.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Put(Bytes& b, const std::string& text) { b.insert(b.end(), text.begin(), text.end()); }

void Chunk(Bytes& b, const std::string& id, const Bytes& body) {
    Put(b, id);
    Put(b, body.size(), 4);
    b.insert(b.end(), body.begin(), body.end());
    // Chunks start at even offsets, so an odd body gets one more byte that its size field does not
    // count.
    if (body.size() % 2) b.push_back(0);
}

struct WavCase {
    uint16_t format;
    int channels, rate, bits, frames;
    bool oddChunkFirst;
};

Bytes Wav(const WavCase& c) {
    // Bytes for one frame over all channels: 2 channels of 16 bits give 4.
    const int align = c.channels * c.bits / 8;
    Bytes fmt;
    Put(fmt, c.format, 2);
    Put(fmt, c.channels, 2);
    Put(fmt, c.rate, 4);
    Put(fmt, c.rate * align, 4);
    Put(fmt, align, 2);
    Put(fmt, c.bits, 2);
    // This format needs an extension of 22 bytes: 2 for the bits, 4 for the channel mask, 2 for
    // the sub-format and 14 to fill up its identifier.
    if (c.format == 0xFFFE) {
        Put(fmt, 22, 2);
        Put(fmt, c.bits, 2);
        Put(fmt, 0, 4);
        Put(fmt, 1, 2);  // sub-format: PCM
        fmt.resize(fmt.size() + 14, 0);
    }
    Bytes body;
    Put(body, "WAVE");
    // Three bytes make the chunk odd, so a reader that forgets the pad byte misses the fmt chunk
    // behind it.
    if (c.oddChunkFirst) Chunk(body, "LIST", Bytes(3, 7));
    Chunk(body, "fmt ", fmt);
    Chunk(body, "data", Bytes(static_cast<size_t>(c.frames * align), 0));
    Bytes file;
    Chunk(file, "RIFF", body);
    return file;
}

// Writes a page with a single segment. Its length is one byte and 255 would mean that the packet
// goes on, so packets must stay below 255 bytes; the longest here has 30.
void Page(Bytes& b, int64_t granule, uint32_t serial, const Bytes& packet) {
    Put(b, "OggS");
    Put(b, 0, 2);
    Put(b, static_cast<uint64_t>(granule), 8);
    Put(b, serial, 4);
    Put(b, 0, 8);  // sequence and checksum, which the reader does not check
    Put(b, 1, 1);
    Put(b, packet.size(), 1);
    b.insert(b.end(), packet.begin(), packet.end());
}

// The pages are laid out to mislead a simple reader: only the last granule of serial 42 that is
// not -1 gives the length. The page at rate / 2 is what remains when the final page is damaged.
Bytes Ogg(int channels, int rate, int64_t lastGranule) {
    Bytes id{1};
    Put(id, "vorbis");
    Put(id, 0, 4);
    Put(id, channels, 1);
    Put(id, rate, 4);
    id.resize(30, 0);
    Bytes file;
    Page(file, 0, 42, id);
    Page(file, 0, 42, Bytes{3, 'v'});
    Page(file, rate / 2, 42, Bytes(20, 0));
    Page(file, rate * 100, 7, Bytes(20, 0));  // another stream in the file
    Page(file, -1, 42, Bytes(20, 0));         // a page where no packet ends
    Page(file, lastGranule, 42, Bytes(20, 0));
    return file;
}

class AudioClipsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(dataDir() / "sounds");
        AudioClips::SetAssetRoot(dataDir());
    }
    void TearDown() override {
        // The root is shared by all tests in the process, so it is put back for those that follow.
        AudioClips::SetAssetRoot(MG_ASSET_DIR);
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const Bytes& bytes) const {
        std::ofstream(dataDir() / "sounds" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(AudioClipsTest, WavLengthFromHeaders) {
    // Length is frames over rate, whatever the sample size: 11025 / 22050 = 0.5 and 12000 / 8000 =
    // 1.5.
    const struct {
        WavCase wav;
        float length;
    } cases[] = {
        {{1, 2, 22050, 16, 11025, false}, 0.5f},
        {{1, 1, 8000, 8, 12000, true}, 1.5f},
        {{3, 2, 48000, 32, 96000, false}, 2.0f},
        {{0xFFFE, 1, 16000, 24, 4000, true}, 0.25f},
    };
    for (const auto& c : cases) {
        // The same file is rewritten in each round, so the checks hold only if Load reads it
        // again.
        Write("tap.wav", Wav(c.wav));
        const auto clip = AudioClips::Load("sounds/tap");
        ASSERT_TRUE(clip) << "format " << c.wav.format;
        EXPECT_EQ(clip->name(), "tap");
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->channels(), c.wav.channels);
        EXPECT_EQ(clip->frequency(), c.wav.rate);
        EXPECT_EQ(clip->file(), (dataDir() / "sounds" / "tap.wav").string());
    }
}

TEST_F(AudioClipsTest, OggLengthFromTheLastGranuleOfTheVorbisStream) {
    // 62 seconds of 44100 samples and 22050 more make 62.5 seconds.
    Write("bgm.ogg", Ogg(2, 44100, 44100 * 62 + 22050));
    const auto clip = AudioClips::Load("sounds/bgm");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 62.5f);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);

    Bytes cut = Ogg(1, 22050, 22050 * 9);
    // The last page now lacks 5 of its 20 packet bytes and must not count. The page before it has
    // granule -1 and the one before that belongs to serial 7, so 11025 / 22050 = 0.5 is left.
    cut.resize(cut.size() - 5);  // the last page is cut off
    Write("cut.ogg", cut);
    ASSERT_TRUE(AudioClips::Load("sounds/cut"));
    EXPECT_FLOAT_EQ(AudioClips::Load("sounds/cut")->length(), 0.5f);
}

TEST_F(AudioClipsTest, ManifestStandsInForMissingOrUnreadableFiles) {
    std::ofstream(dataDir() / "sounds" / "clips.json") << R"({"bgm": 62.5, "broken": 1.25, "odd": "long"})";
    Bytes broken = Wav({1, 2, 22050, 16, 100, false});
    // 30 bytes end inside the fmt chunk: 12 for the file header, 8 for the chunk header and 10 of
    // its 16 body bytes.
    broken.resize(30);
    Write("broken.wav", broken);
    Write("noise.wav", Bytes(64, 0xAB));
    testing_support::LogCapture log;

    EXPECT_FLOAT_EQ(AudioClips::Load("sounds/bgm")->length(), 62.5f);
    // An empty file name marks a clip that has a length from the manifest but no file behind it.
    EXPECT_EQ(AudioClips::Load("sounds/bgm")->file(), "");
    EXPECT_FLOAT_EQ(AudioClips::Load("sounds/broken")->length(), 1.25f);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "broken.wav"));
    // Unreadable and not in the manifest, so there is nothing to fall back on.
    EXPECT_EQ(AudioClips::Load("sounds/noise"), nullptr);
    EXPECT_EQ(AudioClips::Load("sounds/odd"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "'odd' is not a number"));
    // With neither file nor entry the result is null too, but it is logged only at debug level.
    EXPECT_EQ(AudioClips::Load("sounds/Rain"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Debug, "no clip 'sounds/Rain'"));
}

}  // namespace
