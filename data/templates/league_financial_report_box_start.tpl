<table class="data sortable">
<tr><th colspan="3">[%TITLE]</th></tr>
<tr><th>#</th><th>Team</th><th class="sort_[%SORTCODE]">[%TITLE]</th></tr>
