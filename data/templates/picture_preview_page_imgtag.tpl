<img src="[%URL]" title="[%TITLE]" alt="[%TITLE]" height="[%HEIGHT]">
