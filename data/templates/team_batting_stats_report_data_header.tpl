<div class="stats_pickers">
<select name="set" onchange="location.href=[%SETURL].replace('TOKEN', this.value)">[%SET_OPTIONS]</select>
<select name="split" onchange="location.href=[%SPLITURL].replace('TOKEN', this.value)">[%SPLIT_OPTIONS]</select>
</div>
<div class="table_title">[%TITLE_UPPER]</div>
<table class="stats_table">
