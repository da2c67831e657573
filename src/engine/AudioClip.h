#pragma once

#include <string>

namespace engine {

// A sound as the game sees it: its name and how long it plays. The samples stay with the
// backend, which finds the file again by name.
class AudioClip {
public:
    AudioClip(std::string name, float length, int channels, int frequency);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Where the backend finds the samples; empty when the length came from the manifest.
    const std::string& file() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }

private:
    std::string name_;
    float length_;
    int channels_;
    int frequency_;
    std::string file_;
};

}  // namespace engine
