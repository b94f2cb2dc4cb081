<div class="table_title">[%TITLE_UPPER] - [%SUBTITLE_UPPER]</div>
<table class="data" width="100%">
