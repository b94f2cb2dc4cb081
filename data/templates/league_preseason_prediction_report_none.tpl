<p>No preseason predictions are made for this league at this time. They are made once a season, in spring training or on opening day.</p>
