#pragma once

namespace game {

// Lets panel and plot assets name the story's components: the mission panel, the plot
// overlay and the plot component of "plot/<id>". Register before the first such asset is read.
class StoryRegistry {
public:
    static void Register();
};

}  // namespace game
