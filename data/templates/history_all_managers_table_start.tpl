<div class="table_title" title="[%LEAGUE_ID]">[%TITLE_UPPER] - [%SUBTITLE_UPPER]</div>
<table class="data" width="100%">
